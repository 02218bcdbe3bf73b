#include "files/revert_command.h"

#include "files/texture_load.h"
#include "files/unsaved_work.h"

// Reloads the current path as a texture whatever its name: a bitmap gets the
// bad-size message unless it happens to be 65,536 bytes long.
void revertCommand(EditorState& state)
{
    Dialogs& dialogs = state.services.dialogs;
    if (dialogs.message(QStringLiteral("Revert to last saved version of texture?"), QStringLiteral("Revert"),
                        MessageIcon::Question)
        != MessageAnswer::Yes)
        return;
    if (state.document.currentPath.isEmpty()) {
        dialogs.message(QStringLiteral("No file loaded"), QStringLiteral("Error"), MessageIcon::Exclamation);
        return;
    }
    if (!settleUnsavedWork(state))
        return;
    loadTexture(state, state.document.currentPath, LoadCommand::Revert);
}
