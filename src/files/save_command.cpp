#include "files/save_command.h"

#include "files/file_access.h"
#include "files/file_messages.h"
#include "files/pending_events.h"
#include "files/picture_formats.h"
#include "files/texture_file.h"

#include <QFileInfo>

namespace {

// What the canvas shows, drawing included; a canvas that never had a
// background picture saves too.
int savePicture(EditorState& state, const PictureFormat& format, const QString& path)
{
    const QByteArray bytes = format.encode(state.document.canvas.drawnImage());
    if (bytes.isEmpty())
        return EIO;
    return saveFileAtomically(path, [&bytes] { return bytes; });
}

int saveTexture(EditorState& state, const QString& path, bool& outsideColoursSeen)
{
    return saveFileAtomically(path, [&] {
        EncodedTexture encoded = canvasAsTexture(state);
        outsideColoursSeen = encoded.outsideColoursSeen;
        return std::move(encoded.bytes);
    });
}

} // namespace

SaveOutcome saveCommand(EditorState& state)
{
    Document& document = state.document;
    const std::optional<QString> chosen = state.services.dialogs.chooseFile(FileDialogMode::Save,
                                                                           document.currentPath);
    if (!chosen)
        return SaveOutcome::Cancelled;
    document.currentPath = *chosen;
    document.currentTitle = QFileInfo(*chosen).fileName();
    yieldToPendingEvents();

    if (const PictureFormat* format = pictureFormatFor(*chosen)) {
        if (const int error = savePicture(state, *format, *chosen); error != 0) {
            showSaveFailure(state, error);
            return SaveOutcome::Failed;
        }
        document.history.setClean(document.canvas);
        return SaveOutcome::Saved;
    }

    bool outsideColoursSeen = false;
    if (const int error = saveTexture(state, *chosen, outsideColoursSeen); error != 0) {
        showSaveFailure(state, error);
        return SaveOutcome::Failed;
    }
    state.view.caption = QStringLiteral("Pelmora - ") + document.currentTitle;
    document.history.setClean(document.canvas);
    if (outsideColoursSeen)
        showOutsideColours(state);
    return SaveOutcome::Saved;
}
