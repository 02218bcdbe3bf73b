#include "files/texture_load.h"

#include "core/document_step.h"
#include "core/floating_drop.h"
#include "files/file_messages.h"
#include "files/fresh_history.h"
#include "files/pending_events.h"
#include "files/texture_file.h"

#include <QFileInfo>

namespace {

// Open and Revert measure the file first, so that a file of the wrong length
// gets its own message.
std::optional<QByteArray> readCheckedTexture(EditorState& state, const QString& path)
{
    const FileLength length = fileLength(path);
    if (length.error != 0) {
        showOpenFailure(state, length.error);
        return std::nullopt;
    }
    if (length.length != textureBytes) {
        showBadSize(state);
        return std::nullopt;
    }
    FileBytes file = readTextureFile(path);
    if (file.error != 0) {
        showOpenFailure(state, file.error);
        return std::nullopt;
    }
    return std::move(file.bytes);
}

// The start-up load reads whatever is there: a longer file gives its first
// 65,536 bytes, and only a file that ends early fails.
std::optional<QByteArray> readStartupTexture(EditorState& state, const QString& path)
{
    FileBytes file = readTextureFile(path);
    if (file.error != 0) {
        showStartupFailure(state, file.error);
        return std::nullopt;
    }
    return std::move(file.bytes);
}

void takeAsCurrentFile(EditorState& state, const QString& path, LoadCommand command)
{
    Document& document = state.document;
    switch (command) {
    case LoadCommand::Open:
        document.currentPath = path;
        document.currentTitle = QFileInfo(path).fileName();
        state.view.caption = loadedCaption(document.currentTitle);
        break;
    case LoadCommand::Revert:
        state.view.caption = loadedCaption(document.currentTitle);
        break;
    case LoadCommand::StartUp:
        // Save and Revert act on this file, wherever the working folder is
        // by then, and the Save dialog proposes it where it is; the title
        // stays as the dialog had it, and the caption names the command line
        // as it was given.
        document.currentPath = QFileInfo(path).absoluteFilePath();
        state.view.caption = loadedCaption(path);
        break;
    }
    document.currentFileStamp = fileStampOf(document.currentPath);
}

} // namespace

bool loadTexture(EditorState& state, const QString& path, LoadCommand command)
{
    if (command == LoadCommand::Open)
        yieldToPendingEvents();
    const std::optional<QByteArray> bytes = command == LoadCommand::StartUp ? readStartupTexture(state, path)
                                                                             : readCheckedTexture(state, path);
    if (!bytes)
        return false;
    // The work was settled before the load: whatever floats over the picture
    // now goes with it, lifted pixels back in their place first, so that
    // undoing Revert brings them back there rather than their hole.
    cancelFloating(state);
    bool sceneryColoursSeen = false;
    if (command == LoadCommand::Open) {
        // The hourglass shows while the texture is painted, not over a message.
        const WaitCursor waiting(state.services.dialogs);
        yieldToPendingEvents();
        sceneryColoursSeen = showTexture(state, *bytes);
    } else {
        yieldToPendingEvents();
        sceneryColoursSeen = showTexture(state, *bytes);
    }
    takeAsCurrentFile(state, path, command);
    Document& document = state.document;
    if (command == LoadCommand::Revert) {
        // Going back to the file is a step like any other, and undoable.
        commitStep(document, QStringLiteral("Revert"));
        document.history.setClean();
    } else {
        startFreshHistory(state);
    }
    if (sceneryColoursSeen)
        showSceneryWarning(state);
    return true;
}
