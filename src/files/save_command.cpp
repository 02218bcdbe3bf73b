#include "files/save_command.h"

#include "core/floating_drop.h"
#include "files/canvas_png.h"
#include "files/file_access.h"
#include "files/file_messages.h"
#include "files/outside_colours_question.h"
#include "files/pending_events.h"
#include "files/picture_formats.h"
#include "files/picture_messages.h"
#include "files/recent_files.h"
#include "files/texture_file.h"
#include "files/unfinished_saves.h"

#include <QDateTime>
#include <QFileInfo>

namespace {

// Where the old file goes before a save in place: the user's own data folder,
// since the file's folder takes no new files.
QString backupPathFor(const QString& path)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss-"));
    return inPlaceBackupFolder() + QLatin1Char('/') + stamp + QFileInfo(path).fileName();
}

bool askToSaveInPlace(EditorState& state, const QString& path, const QString& backupPath)
{
    const QString name = QFileInfo(path).fileName();
    return state.services.dialogs.message(
               QStringLiteral("The folder of %1 does not allow a safe save: the new file cannot be written beside "
                              "the old one before it replaces it.  Save over %1 in place?  The old file is "
                              "copied to %2 first.")
                   .arg(name, backupPath),
               QStringLiteral("Save"), MessageIcon::Question)
        == MessageAnswer::Yes;
}

// Replaces the file atomically; where only the file and not its folder may be
// written, offers to write over it in place after keeping a copy. Returns 0,
// the errno of the failure, or nothing when the user declined.
std::optional<int> writeFile(EditorState& state, const QString& path, const std::function<QByteArray()>& contents)
{
    const int error = saveFileAtomically(path, contents);
    if ((error != EACCES && error != EPERM) || !writableOnlyInPlace(path))
        return error;
    const QString backupPath = backupPathFor(path);
    if (!askToSaveInPlace(state, path, backupPath))
        return std::nullopt;
    return saveFileInPlace(path, backupPath, contents);
}

// What the canvas shows, drawing and a floating picture included; a canvas
// that never had a background picture saves too. A PNG holds the FS indices,
// so every pixel keeps its own; a bitmap is written in colours, as it always
// was.
std::optional<int> savePicture(EditorState& state, const PictureFormat& format, const QString& path)
{
    const Pixels shown = shownCanvas(state);
    const bool keepsIndices = format.suffixes.contains(QStringLiteral("png"));
    const QByteArray bytes = format.encode(keepsIndices ? canvasPictureToWrite(shown) : shown.colours);
    if (bytes.isEmpty())
        return EIO;
    return writeFile(state, path, [&bytes] { return bytes; });
}

std::optional<int> saveTexture(EditorState& state, const QString& path, bool& outsideColoursSeen)
{
    return writeFile(state, path, [&] {
        EncodedTexture encoded = canvasAsTexture(state);
        outsideColoursSeen = encoded.outsideColoursSeen;
        return std::move(encoded.bytes);
    });
}

} // namespace

SaveOutcome saveCommand(EditorState& state)
{
    const std::optional<QString> chosen = state.services.dialogs.chooseFile(FileDialogMode::Save,
                                                                           state.document.currentPath);
    if (!chosen)
        return SaveOutcome::Cancelled;
    return saveToPath(state, *chosen);
}

SaveOutcome saveToPath(EditorState& state, const QString& path)
{
    Document& document = state.document;
    const PictureFormat* format = pictureFormatFor(path);
    if (isReadOnlyPictureName(path)) {
        showCannotSave(state, path);
        return SaveOutcome::Failed;
    }
    if (!format && !settleOutsideColours(state))
        return SaveOutcome::Cancelled;
    yieldToPendingEvents();

    bool outsideColoursSeen = false;
    const std::optional<int> error = format ? savePicture(state, *format, path)
                                            : saveTexture(state, path, outsideColoursSeen);
    if (!error)
        return SaveOutcome::Cancelled;
    if (*error != 0) {
        showSaveFailure(state, *error);
        return SaveOutcome::Failed;
    }
    // The work belongs to the new file only once it is written there: a save
    // that failed or was declined leaves the document's file as it was, and
    // a floating picture floating. Written where it floats, it drops there.
    dropFloatingBefore(state, QStringLiteral("saving"));
    document.currentPath = path;
    document.currentFileStamp = fileStampOf(path);
    document.currentTitle = QFileInfo(path).fileName();
    document.history.setClean();
    rememberRecentFile(state, path);
    // A picture's name too: the caption names the file Save writes next.
    state.view.caption = QStringLiteral("Pelmora - ") + document.currentTitle;
    if (format)
        return SaveOutcome::Saved;
    if (outsideColoursSeen)
        showOutsideColours(state);
    return SaveOutcome::Saved;
}
