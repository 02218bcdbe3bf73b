#pragma once

#include "core/editor_state.h"
#include "tools/text_step.h"

// Paints the area of (x, y)'s exact colour that joins it, edge to edge or,
// with `diagonals`, corner to corner as well. Pixels of that colour elsewhere
// keep it. A point outside the surface fills nothing.
void floodFill(Surface& surface, int x, int y, Colour colour, bool diagonals);

// The Fill tool's click: the button's colour, one step in the history.
TextStep fillClick(EditorState& state, int button, int x, int y, bool diagonals);
