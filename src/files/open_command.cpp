#include "files/open_command.h"

#include "core/texture_format.h"
#include "files/bitmap_file.h"
#include "files/file_messages.h"
#include "files/pending_events.h"
#include "files/texture_file.h"

#include <QFileInfo>

namespace {

void openBitmap(EditorState& state, const QString& path)
{
    const BitmapRead bitmap = readBitmap(path);
    if (bitmap.error != 0) {
        showOpenFailure(state, bitmap.error);
        return;
    }
    state.surfaces.canvas.setBackground(bitmap.image);
}

// Every check comes before the canvas changes: a refused or failed load
// leaves the picture as it was.
void openTexture(EditorState& state, const QString& path)
{
    yieldToPendingEvents();
    const FileLength length = fileLength(path);
    if (length.error != 0) {
        showOpenFailure(state, length.error);
        return;
    }
    if (length.length != textureBytes) {
        showBadSize(state);
        return;
    }

    const WaitCursor waiting(state.dialogs);
    const FileBytes file = readTextureFile(path);
    if (file.error != 0) {
        showOpenFailure(state, file.error);
        return;
    }
    yieldToPendingEvents();
    const bool sceneryColoursSeen = showTexture(state, file.bytes);
    state.caption = loadedCaption(state.currentTitle);
    if (sceneryColoursSeen)
        showSceneryWarning(state);
}

} // namespace

void openCommand(EditorState& state)
{
    const std::optional<QString> chosen = state.dialogs.chooseFile(FileDialogMode::Open, state.currentPath);
    if (!chosen)
        return;
    state.currentPath = *chosen;
    state.currentTitle = QFileInfo(*chosen).fileName();
    if (namesBitmap(*chosen))
        openBitmap(state, *chosen);
    else
        openTexture(state, *chosen);
}
