#pragma once

#include "core/editor_state.h"

// Open: a texture or a picture chosen in the file dialog.
void openCommand(EditorState& state);

// Opens the file at `path` as Open does after its dialog: a picture when its
// name is a picture's (picture_formats.h), otherwise a texture. A dropped file
// comes here.
void openFile(EditorState& state, const QString& path);
