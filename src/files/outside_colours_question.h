#pragma once

#include "core/editor_state.h"

// Before a texture save. A texture holds palette colours alone, so a canvas
// with any other colour (a colour picked off the chart that matches no entry,
// a picture kept in its own colours) asks first:
// - Snap and Save turns each such pixel into its nearest palette colour on
//   the canvas as well (drawing and background picture alike), so the screen
//   shows what is saved;
// - Save as White saves them as white, with the message after the save;
// - Cancel saves nothing.
// Returns whether the save goes on; a canvas in palette colours alone asks
// nothing.
bool settleOutsideColours(EditorState& state);
