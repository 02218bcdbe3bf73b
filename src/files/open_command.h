#pragma once

#include "core/editor_state.h"

// Open: a texture or a picture chosen in the file dialog.
void openCommand(EditorState& state);

// Opens the file at `path` as Open does once a file is chosen: a picture when
// its name is a picture's (picture_formats.h), otherwise a texture. Recent
// files and a dropped file come here. Returns whether it was loaded; a
// refusal has been explained in a message.
bool openFile(EditorState& state, const QString& path);
