#pragma once

#include "core/editor_state.h"

// Import Picture: a picture of any size, chosen in the file dialog, fitted to
// the canvas (smooth or nearest-neighbour scaling, or 1:1 at the top-left)
// and snapped (nearest or dithered) as the user chooses while a preview
// shows the result. It becomes the canvas's background picture; the caption
// and the current file stay, so Save still writes the texture being worked on.
void importCommand(EditorState& state);
