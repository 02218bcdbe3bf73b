#pragma once

#include "core/editor_state.h"

// Import Picture: a picture of any size, chosen in the file dialog, read on a
// thread of its own while the Import dialog is already up, then framed
// (inside, fill, stretch or its own size), scaled (smooth or nearest) and
// snapped (nearest or dithered) as the user chooses while a preview shows the
// result. OK takes that very result: it replaces the pixels it covers as one
// step, or floats over the canvas to be dropped as a paste is. The caption
// and the current file stay, so Save still writes the texture being worked on.
void importCommand(EditorState& state);
