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
    const std::optional<QByteArray> bytes = readCheckedTexture(state, path);
    if (!bytes)
        return;
    bool sceneryColoursSeen = false;
    {
        // The hourglass shows while the texture is painted, not over a message.
        const WaitCursor waiting(state.dialogs);
        yieldToPendingEvents();
        sceneryColoursSeen = showTexture(state, *bytes);
    }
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
