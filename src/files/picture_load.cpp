#include "files/picture_load.h"

#include "core/document_step.h"
#include "core/floating_drop.h"
#include "core/picture_intake.h"
#include "files/fresh_history.h"
#include "files/picture_file.h"
#include "files/picture_messages.h"
#include "files/texture_file.h"

#include <QFileInfo>

bool loadPicture(EditorState& state, const QString& path, LoadCommand command)
{
    const QString name = QFileInfo(path).fileName();
    PictureRead picture;
    {
        // A large photo takes a moment to read and snap; the hourglass is
        // gone again before any message.
        const WaitCursor waiting(state.services.dialogs);
        picture = readPicture(path);
        if (picture.error == 0) {
            // The work was settled before: whatever floats goes, lifted
            // pixels back in their place first, so that undoing Revert
            // brings them back there rather than their hole.
            cancelFloating(state);
            if (!takeInPicture(state, picture.image, {Fit::None, state.tool.pictureSnap}))
                picture = outOfMemory();
        }
    }
    if (picture.error != 0) {
        showPictureRefused(state, QStringLiteral("Error opening file!"),
                           QStringLiteral("The picture %1 cannot be opened").arg(name), picture);
        return false;
    }
    Document& document = state.document;
    document.currentFileStamp = fileStampOf(path);
    if (command == LoadCommand::Revert) {
        state.view.caption = loadedCaption(document.currentTitle);
        // Going back to the file is a step like any other, and undoable.
        commitStep(document, QStringLiteral("Revert"));
        document.history.setClean();
        return true;
    }
    document.currentPath = path;
    document.currentTitle = name;
    state.view.caption = loadedCaption(name);
    startFreshHistory(state);
    return true;
}
