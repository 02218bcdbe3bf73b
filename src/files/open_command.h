#pragma once

#include "core/editor_state.h"

// Open: a texture or a picture chosen in the file dialog.
void openCommand(EditorState& state);

// Opens the texture or picture at `path` as Open does once a file is chosen.
// Returns whether it was loaded; a refusal has been explained in a message.
bool openFile(EditorState& state, const QString& path);
