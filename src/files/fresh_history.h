#pragma once

#include "core/editor_state.h"

// The canvas holds another picture now (New, Open, restored work): its
// history starts afresh, and the selection, an area of the picture before,
// is let go with anything floating over it (the work was settled first:
// saved with the floating picture dropped in, or let go).
void startFreshHistory(EditorState& state);
