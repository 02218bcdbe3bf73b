#include "files/open_command.h"

#include "core/defined_picture.h"
#include "files/file_messages.h"
#include "files/picture_formats.h"
#include "files/recent_files.h"
#include "files/texture_load.h"
#include "files/unsaved_work.h"

#include <QFileInfo>

namespace {

// A picture becomes the canvas's background, made defined first: Qt's reader
// keeps a bitmap's colour table as short as the file declares it, whatever
// values the pixels use. The caption stays as it was.
bool openPicture(EditorState& state, const PictureFormat& format, const QString& path)
{
    const PictureRead picture = format.read(path);
    if (picture.error != 0) {
        showOpenFailure(state, picture.error);
        return false;
    }
    state.document.currentPath = path;
    state.document.currentTitle = QFileInfo(path).fileName();
    state.document.canvas.setBackground(definedPicture(picture.image));
    state.document.history.restart(state.document.canvas);
    return true;
}

} // namespace

void openCommand(EditorState& state)
{
    if (!settleUnsavedWork(state))
        return;
    const std::optional<QString> chosen = state.services.dialogs.chooseFile(FileDialogMode::Open,
                                                                           state.document.currentPath);
    if (chosen)
        openFile(state, *chosen);
}

bool openFile(EditorState& state, const QString& path)
{
    const PictureFormat* format = pictureFormatFor(path);
    const bool opened = format ? openPicture(state, *format, path) : loadTexture(state, path, LoadCommand::Open);
    if (opened)
        rememberRecentFile(state, path);
    return opened;
}
