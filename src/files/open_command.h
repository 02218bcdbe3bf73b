#pragma once

#include "core/editor_state.h"

// Open: a texture or a picture chosen in the file dialog.
void openCommand(EditorState& state);
