#pragma once

#include "core/editor_state.h"
#include "tools/text_step.h"

// Line, Box and Box Fill: both clicks need a painting button; the first marks
// its corner.
TextStep straightClick(EditorState& state, int button, int x, int y);

// Circle and Fill Circle: any button takes the centre, a painting button the
// point on the rim.
TextStep circleClick(EditorState& state, int button, int x, int y);

// What the second point `to` makes of a line, box or circle whose first point
// is `from`, drawn on `surface`: the canvas for the click, the overlay for the
// pending shape, so that both get the very same pixels.
void drawTwoPointShape(Surface& surface, Tool tool, QPoint from, QPoint to, Colour colour);
