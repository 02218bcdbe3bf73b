#pragma once

#include "core/editor_state.h"
#include "tools/text_step.h"

// The Gradient tool's click: the first takes the top-left corner, the second
// at (x, y) draws the bands. The click goes on to the text step only when the
// band loop ran to completion.
TextStep gradientClick(EditorState& state, int x, int y);
