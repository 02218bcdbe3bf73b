#pragma once

#include "core/editor_state.h"

// A tool button: only the tool changes.
void selectTool(EditorState& state, Tool tool);

// The canvas's button-down, move and button-up handlers, in canvas pixels,
// with the keyboard modifiers held at the press: Alt or Ctrl picks the
// pixel's colour whatever the tool, Shift makes Fill reach across corners.
void canvasButtonDown(EditorState& state, int button, int x, int y,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void canvasMove(EditorState& state, int buttons, int x, int y);
// A view zoomed or scrolled under a pointer that stayed still: the pixel
// under it is now (x, y). The readout, the brush's outline, a pending shape
// and a selection being dragged follow it, as after a move, but a stroke
// being painted paints no line across what the pointer never went over.
void canvasShifted(EditorState& state, int buttons, int x, int y);
// A release on another pixel than the press that took a shape's first point
// is that shape's second click.
void canvasButtonUp(EditorState& state, int button, int x, int y);
// A release with nowhere to be: it ends a stroke and nothing else.
void canvasButtonUp(EditorState& state);
// The pointer has left the view: no brush outline is shown.
void canvasLeft(EditorState& state);

// Ends a freehand stroke in progress as one step.
void endStroke(EditorState& state);

// [ and ]: the next smaller or larger brush.
void changeBrushSize(EditorState& state, int direction);

// What a tool's work is called in the history ("Undo Fill Box").
QString stepName(Tool tool);
