#pragma once

#include "core/editor_state.h"
#include "tools/text_step.h"

// The Change tool: with a painting button, the colour at canvas pixel (x, y)
// becomes the button's colour everywhere on the canvas, connected or not.
TextStep changeClick(EditorState& state, int button, int x, int y);
