#include "files/open_command.h"

void openCommand(EditorState&) { }

bool startupLoad(EditorState&, const QString&)
{
    return true;
}

void revertCommand(EditorState&) { }
