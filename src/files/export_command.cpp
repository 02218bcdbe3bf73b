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
    // Export writes a PNG and nothing else: under a texture's or a bitmap's
    // name (the open texture's own, say) it would leave a file that is
    // neither, and the texture lost.
    if (QFileInfo(*chosen).suffix().compare(QStringLiteral("png"), Qt::CaseInsensitive) != 0) {
        state.services.dialogs.message(
            QStringLiteral("Export PNG writes PNG pictures only.  Choose a name ending in .png."),
            QStringLiteral("Error saving file!"), MessageIcon::Exclamation);
        return;
    }
    // Written as it floats, a floating picture drops once the file is.
    const QByteArray bytes = encodeFsIndexedPng(shownCanvas(state));
    const int error = bytes.isEmpty() ? EIO : saveFileAtomically(*chosen, [&bytes] { return bytes; });
    if (error != 0) {
        showSaveFailure(state, error);
        return;
    }
    dropFloatingBefore(state, QStringLiteral("exporting"));
    // Exported over the current file (a PNG opened here), the file is this
    // program's writing, not another's that Save should warn of.
    Document& document = state.document;
    if (!document.currentPath.isEmpty() && QFileInfo(*chosen) == QFileInfo(document.currentPath))
        document.currentFileStamp = fileStampOf(document.currentPath);
}
