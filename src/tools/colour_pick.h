#pragma once

#include "core/editor_state.h"

// Pick, and Alt+click or Ctrl+click with any tool: the pixel's colour as it
// shows (a floating picture's, where one lies over the canvas) becomes the
// primary (left button) or secondary (right button) colour as a chart click
// would make it. A colour outside the palette gives the nearest palette
// colour, so that what is picked can be saved as it shows.
void pickColour(EditorState& state, int button, int x, int y);
