/*
 * Opens a texture or a picture, from the dialog or a given path. The loader is chosen by the
 * file's name, and only a file that loaded joins the recent files.
 */
#include "files/open_command.h"

#include "files/picture_formats.h"
#include "files/picture_load.h"
#include "files/recent_files.h"
#include "files/texture_load.h"
#include "files/unsaved_work.h"

void openCommand(EditorState& state)
{
    if (!settleUnsavedWork(state))
        return;
    // The dialog starts at the current file's path, which is empty for a canvas that belongs to no
    // file.
    const std::optional<QString> chosen = state.services.dialogs.chooseFile(FileDialogMode::Open,
                                                                           state.document.currentPath);
    if (chosen)
        openFile(state, *chosen);
}

bool openFile(EditorState& state, const QString& path)
{
    const bool opened = isPictureName(path) ? loadPicture(state, path, LoadCommand::Open)
                                            : loadTexture(state, path, LoadCommand::Open);
    if (opened)
        rememberRecentFile(state, path);
    return opened;
}
