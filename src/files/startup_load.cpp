#include "files/open_command.h"

#include "files/file_messages.h"
#include "files/pending_events.h"
#include "files/texture_file.h"

// The whole command line is the path, as it stands: no quotes removed, no
// spaces trimmed. No length check is made; a file that ends early fails.
bool startupLoad(EditorState& state, const QString& commandLine)
{
    const FileBytes file = readTextureFile(commandLine);
    if (file.error != 0) {
        showStartupFailure(state, file.error);
        return false;
    }
    yieldToPendingEvents();
    const bool sceneryColoursSeen = showTexture(state, file.bytes);
    state.caption = loadedCaption(commandLine);
    // Save and Revert act on this file; the title stays as the dialog had it.
    state.currentPath = commandLine;
    if (sceneryColoursSeen)
        showSceneryWarning(state);
    return true;
}
