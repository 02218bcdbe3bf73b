#pragma once

#include "core/editor_state.h"

enum class ClickOutcome {
    Ended,  // the click is done with
    GoesOn, // the click goes on to the text cases
};

// The canvas click for the two-click tools (Line, Box, Box Fill, Circle,
// Fill Circle, Gradient) and Change. A click none of them takes goes on.
ClickOutcome shapeClick(EditorState& state, int button, int x, int y);
