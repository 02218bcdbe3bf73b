#pragma once

#include "core/editor_state.h"

// The canvas holds another picture now (New, Open, restored work): its
// history starts afresh, and the selection, an area of the picture before,
// is let go. Anything that floated was dropped into that picture first
// (settleUnsavedWork).
void startFreshHistory(EditorState& state);
