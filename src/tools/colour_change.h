#pragma once

#include "core/editor_state.h"

// Sets every pixel of exactly `target` to `replacement`, over the whole
// surface, connected or not.
void replaceColour(Surface& surface, Colour target, Colour replacement);

// The Change tool: the colour at canvas pixel (x, y) becomes `replacement`
// everywhere on the canvas.
void changeColour(EditorState& state, int x, int y, Colour replacement);
