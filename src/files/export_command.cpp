#include "files/export_command.h"

#include "core/file_stamp.h"
#include "core/floating_drop.h"
#include "files/canvas_png.h"
#include "files/file_access.h"
#include "files/file_messages.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The current file's name with .png in place of its own ending, beside it.
QString suggestedPath(const QString& currentPath)
{
    if (currentPath.isEmpty())
        return {};
    const QFileInfo current(currentPath);
    return current.absoluteDir().filePath(current.completeBaseName() + QStringLiteral(".png"));
}

} // namespace

void exportCommand(EditorState& state)
{
    const std::optional<QString> chosen = state.services.dialogs.chooseFile(
        FileDialogMode::Export, suggestedPath(state.document.currentPath));
    if (!chosen)
        return;
    dropFloatingBefore(state, QStringLiteral("exporting"));
    const QByteArray bytes = encodeFsIndexedPng(state.document.canvas.pixels());
    const int error = bytes.isEmpty() ? EIO : saveFileAtomically(*chosen, [&bytes] { return bytes; });
    if (error != 0) {
        showSaveFailure(state, error);
        return;
    }
    // Exported over the current file (a PNG opened here), the file is this
    // program's writing, not another's that Save should warn of.
    Document& document = state.document;
    if (!document.currentPath.isEmpty() && QFileInfo(*chosen) == QFileInfo(document.currentPath))
        document.currentFileStamp = fileStampOf(document.currentPath);
}
