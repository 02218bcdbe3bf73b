#include "files/open_command.h"

#include "core/texture_format.h"
#include "files/file_messages.h"
#include "files/texture_file.h"

// Reloads the current path as a texture whatever its name: a bitmap gets the
// bad-size message unless it happens to be 65,536 bytes long. Every check
// comes before the canvas changes.
void revertCommand(EditorState& state)
{
    if (state.dialogs.message(QStringLiteral("Revert to last saved version of texture?"), QStringLiteral("Revert"),
                              MessageIcon::Question)
        != MessageAnswer::Yes)
        return;
    if (state.currentPath.isEmpty()) {
        state.dialogs.message(QStringLiteral("No file loaded"), QStringLiteral("Error"), MessageIcon::Exclamation);
        return;
    }
    const std::optional<QByteArray> bytes = readCheckedTexture(state, state.currentPath);
    if (!bytes)
        return;
    const bool sceneryColoursSeen = showTexture(state, *bytes);
    state.caption = loadedCaption(state.currentTitle);
    if (sceneryColoursSeen)
        showSceneryWarning(state);
}
