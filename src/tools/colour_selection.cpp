#include "tools/colour_selection.h"

namespace {
constexpr int chartColumns = 16;
constexpr int chartRows = 8;
constexpr int cellPixels = 10;
}

void paintChart(EditorState& state)
{
    Surface& chart = state.surfaces.chart;
    for (int row = 0; row < chartRows; ++row) {
        for (int column = 0; column < chartColumns; ++column) {
            const Colour colour = state.fsPalette.colour(chartColumns * row + column);
            const int left = column * cellPixels * twipsPerPixel;
            const int top = row * cellPixels * twipsPerPixel;
            chart.fillArea(left, top, left + cellPixels * twipsPerPixel,
                           top + cellPixels * twipsPerPixel, colour);
        }
    }
}

void drawSwatchInner(EditorState& state)
{
    Surface& swatch = state.surfaces.swatch;
    swatch.filledBox(225, 225, swatch.width() - 240, swatch.height() - 240, state.primaryColour);
}

void chartButtonDown(EditorState&, int, double, double) { }
void chartMove(EditorState&, double, double) { }
void swatchMove(EditorState&, double, double) { }
