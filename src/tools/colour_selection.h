#pragma once

#include "core/editor_state.h"

// The chart: a 16 x 8 grid of 10 x 10-pixel cells, cell (c, r) in palette
// entry 16r + c, at the top-left of the chart surface.
void paintChart(EditorState& state);

// The swatch's inner box in the primary colour.
void drawSwatchInner(EditorState& state);

void chartButtonDown(EditorState& state, int button, double x, double y);
// What a left (1) or right (2) click on a chart cell of this colour does:
// the primary or secondary colour, with the swatch and the text's colour.
void chooseColour(EditorState& state, int button, Colour colour);
// X: the primary colour becomes the secondary and the other way round.
void swapColours(EditorState& state);
void chartMove(EditorState& state, double x, double y);
void swatchMove(EditorState& state, double x, double y);
