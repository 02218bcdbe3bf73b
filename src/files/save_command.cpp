#include "files/save_command.h"

#include "core/texture_format.h"
#include "files/bitmap_file.h"
#include "files/file_access.h"
#include "files/file_messages.h"
#include "files/pending_events.h"

#include <QFileInfo>

namespace {

// What the canvas shows, drawing included; a canvas that never had a
// background picture saves too.
int saveBitmap(EditorState& state, const QString& path)
{
    const QByteArray bytes = encodeBitmap(state.surfaces.canvas.drawnImage());
    if (bytes.isEmpty())
        return EIO;
    return saveFileAtomically(path, [&bytes] { return bytes; });
}

int saveTexture(EditorState& state, const QString& path, bool& outsideColoursSeen)
{
    return saveFileAtomically(path, [&] {
        outsideColoursSeen = convertCanvas(state);
        return outputTexture(state);
    });
}

} // namespace

SaveOutcome saveCommand(EditorState& state)
{
    const std::optional<QString> chosen = state.dialogs.chooseFile(FileDialogMode::Save, state.currentPath);
    if (!chosen)
        return SaveOutcome::Cancelled;
    state.currentPath = *chosen;
    state.currentTitle = QFileInfo(*chosen).fileName();
    yieldToPendingEvents();

    if (namesBitmap(*chosen)) {
        if (const int error = saveBitmap(state, *chosen); error != 0) {
            showSaveFailure(state, error);
            return SaveOutcome::Failed;
        }
        return SaveOutcome::Saved;
    }

    bool outsideColoursSeen = false;
    if (const int error = saveTexture(state, *chosen, outsideColoursSeen); error != 0) {
        showSaveFailure(state, error);
        return SaveOutcome::Failed;
    }
    state.caption = QStringLiteral("Pelmora - ") + state.currentTitle;
    if (outsideColoursSeen)
        showOutsideColours(state);
    return SaveOutcome::Saved;
}
