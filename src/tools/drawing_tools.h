#pragma once

#include "core/editor_state.h"

// A tool button: only the tool changes.
void selectTool(EditorState& state, Tool tool);

// The canvas's button-down and move handlers, in canvas pixels.
void canvasButtonDown(EditorState& state, int button, int x, int y);
void canvasMove(EditorState& state, int buttons, int x, int y);
