#include "files/open_command.h"

#include "core/picture_intake.h"
#include "files/fresh_history.h"
#include "files/picture_file.h"
#include "files/picture_formats.h"
#include "files/picture_messages.h"
#include "files/recent_files.h"
#include "files/texture_file.h"
#include "files/texture_load.h"
#include "files/unsaved_work.h"

#include <QFileInfo>

namespace {

// A picture becomes the canvas's background at its own size at the top-left
// corner, in palette colours. It is then the current file, as a texture would
// be: the caption names it, unchanged, and Save proposes it. A refused
// picture changes nothing.
bool openPicture(EditorState& state, const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    PictureRead picture;
    {
        // A large photo takes a moment to read and snap; the hourglass is
        // gone again before any message.
        const WaitCursor waiting(state.services.dialogs);
        picture = readPicture(path);
        if (picture.error == 0 && !takeInPicture(state, picture.image, {Fit::None, state.tool.pictureSnap}))
            picture = outOfMemory();
    }
    if (picture.error != 0) {
        showPictureRefused(state, QStringLiteral("Error opening file!"),
                           QStringLiteral("The picture %1 cannot be opened").arg(name), picture);
        return false;
    }
    state.document.currentPath = path;
    state.document.currentFileStamp = fileStampOf(path);
    state.document.currentTitle = name;
    state.view.caption = loadedCaption(name);
    startFreshHistory(state);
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
    const bool opened = isPictureName(path) ? openPicture(state, path) : loadTexture(state, path, LoadCommand::Open);
    if (opened)
        rememberRecentFile(state, path);
    return opened;
}
