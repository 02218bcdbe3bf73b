#include "files/revert_command.h"

#include "files/picture_formats.h"
#include "files/picture_load.h"
#include "files/texture_load.h"
#include "files/unsaved_work.h"

// Reloads the current file as Open read it: a picture as a picture, anything
// else as a texture.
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
    const QString& path = state.document.currentPath;
    if (isPictureName(path))
        loadPicture(state, path, LoadCommand::Revert);
    else
        loadTexture(state, path, LoadCommand::Revert);
}
