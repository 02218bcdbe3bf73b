#pragma once

#include "core/editor_state.h"
#include "ui/overlay_pass.h"

class QPainter;

// What a view of the canvas draws over it, never into it: the pending shape
// as the next click would place it, and the brush's outline under the
// pointer. `painter` paints the view, which shows each canvas pixel as a
// scale x scale square from its top-left corner, so the form's canvas and a
// magnifier paint them alike.
void paintCanvasOverlays(QPainter& painter, const EditorState& state, int scale);
// One pass of them, for a view that draws marks of its own between the two.
void paintCanvasOverlays(QPainter& painter, const EditorState& state, int scale, OverlayPass pass);

// The canvas pixels the overlays cover now; empty when none is shown.
QRect canvasOverlaysArea(const EditorState& state);
