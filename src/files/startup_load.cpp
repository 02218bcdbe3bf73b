#include "files/startup_load.h"

#include "files/recent_files.h"
#include "files/texture_load.h"

bool startupLoad(EditorState& state, const QString& commandLine)
{
    // A texture opened from the file manager is one the user opened.
    const bool loaded = loadTexture(state, commandLine, LoadCommand::StartUp);
    if (loaded)
        rememberRecentFile(state, commandLine);
    return loaded;
}
