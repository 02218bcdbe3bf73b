#pragma once

#include "core/editor_state.h"

// A tool button: only the tool changes.
void selectTool(EditorState& state, Tool tool);

// The canvas's button-down, move and button-up handlers, in canvas pixels.
void canvasButtonDown(EditorState& state, int button, int x, int y);
void canvasMove(EditorState& state, int buttons, int x, int y);
void canvasButtonUp(EditorState& state);

// Ends a freehand stroke in progress as one step.
void endStroke(EditorState& state);

// What a tool's work is called in the history ("Undo Fill Box").
QString stepName(Tool tool);
