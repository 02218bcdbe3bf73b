#pragma once

#include "core/editor_state.h"

// Export PNG: writes the canvas as an 8-bit indexed PNG whose colour table is
// the FS palette in index order, so another editor works in the palette and
// the picture comes back index for index. A colour outside the palette is
// written as its nearest palette colour. The caption and the current file
// stay: the texture is still the file being worked on.
void exportCommand(EditorState& state);
