#include "files/startup_load.h"

#include "files/texture_load.h"

bool startupLoad(EditorState& state, const QString& commandLine)
{
    return loadTexture(state, commandLine, LoadCommand::StartUp);
}
