#include "files/save_in_place.h"

#include "files/picture_formats.h"

#include <QFileInfo>

namespace {

// Why the current file cannot be written where it is; empty when it can.
QString reasonNotWritable(const QString& path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return QStringLiteral("%1 is no longer there: it was moved, renamed or deleted.").arg(file.fileName());
    if (!file.isWritable())
        return QStringLiteral("%1 is read-only.").arg(file.fileName());
    return {};
}

} // namespace

SaveOutcome saveInPlaceCommand(EditorState& state)
{
    const QString path = state.document.currentPath;
    // A picture the editor only reads (JPEG, GIF) goes to Save As, which
    // explains what it can write.
    if (path.isEmpty() || isReadOnlyPictureName(path))
        return saveCommand(state);
    const QString reason = reasonNotWritable(path);
    if (!reason.isEmpty()) {
        state.services.dialogs.message(
            reason + QStringLiteral("  Choose where to save the texture instead."),
            QStringLiteral("Error saving file!"), MessageIcon::Exclamation);
        return saveCommand(state);
    }
    const SaveOutcome outcome = saveToPath(state, path);
    // The write failed and said why: the work still wants a home.
    if (outcome == SaveOutcome::Failed)
        return saveCommand(state);
    return outcome;
}
