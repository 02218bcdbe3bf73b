#pragma once

#include "core/editor_state.h"

// The readout while the pointer moves over the canvas.
void canvasReadout(EditorState& state, int x, int y);
// The readout again for a pointer still over the canvas, whose pixel a
// command (Undo, New, Open, a transform) changed since it moved; the window
// asks after every handler, before it shows the changes. A stroke's own moves
// read their pixel before they paint it, and are left as they read it.
void pointerReadout(EditorState& state);

// Copies the 64 x 64 block from (x, y) into the zoom view, one unit cell per
// canvas pixel.
void fillZoomView(EditorState& state, int x, int y);

// The zoom view's move handler, x and y in zoom units.
void zoomViewMove(EditorState& state, int buttons, double x, double y);
