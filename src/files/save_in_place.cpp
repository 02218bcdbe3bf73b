#include "files/save_in_place.h"

#include "core/file_stamp.h"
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

// Whether another program has written the file since it was last read or
// written here. A file whose stamp was never known is taken as it is.
bool changedElsewhere(const Document& document)
{
    return document.currentFileStamp && fileStampOf(document.currentPath) != document.currentFileStamp;
}

// Saving elsewhere, which loses nothing, is the default; the last answer is
// what Escape gives.
enum ChangedFileAnswer { SaveElsewhere, SaveOver, CancelSave };

// Painters keep a texture open here beside other editors: a save in place
// over another program's newer work would lose it without a word.
int askAboutChangedFile(EditorState& state)
{
    const QString name = QFileInfo(state.document.currentPath).fileName();
    return state.services.dialogs.ask(
        QStringLiteral("%1 has been changed by another program since it was opened or saved here.  Save this "
                       "work under another name, or save over it and lose those changes?")
            .arg(name),
        QStringLiteral("File changed"),
        {QStringLiteral("Save &As..."), QStringLiteral("Save &Over"), QStringLiteral("Cancel")});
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
    if (changedElsewhere(state.document)) {
        switch (askAboutChangedFile(state)) {
        case SaveOver:
            break;
        case SaveElsewhere:
            return saveCommand(state);
        default:
            return SaveOutcome::Cancelled;
        }
    }
    const SaveOutcome outcome = saveToPath(state, path);
    // The write failed and said why: the work still wants a home.
    if (outcome == SaveOutcome::Failed)
        return saveCommand(state);
    return outcome;
}
