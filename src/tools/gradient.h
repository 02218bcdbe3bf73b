#pragma once

#include "core/editor_state.h"

// The second click of the Gradient tool, at (x, y). Returns whether the band
// loop ran to completion, so that the click goes on to stamp a pending text.
bool drawGradient(EditorState& state, int x, int y);
