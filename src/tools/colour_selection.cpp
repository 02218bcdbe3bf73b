/*
 * Paints the palette chart and the swatch, and turns chart clicks into the primary or secondary
 * colour. Pointer moves over either surface show the palette index as a tool tip. chooseColour is
 * where both colours are set, so chart clicks, Pick and swapColours all keep the swatch and the
 * text colour in step.
 */
#include "tools/colour_selection.h"

#include "core/number_text.h"

namespace {
constexpr int chartColumns = 16;
constexpr int chartRows = 8;
constexpr int cellPixels = 10;

// The tool tip names the first palette entry with the colour under the
// pointer; over any other colour it keeps what it showed.
void showPaletteIndex(const EditorState& state, const Surface& surface, double x, double y,
                      QString& toolTip)
{
    if (const std::optional<int> index = findPaletteIndex(state.fsPalette, surface.point(x, y)))
        toolTip = numberText(*index);
}
} // namespace

void paintChart(EditorState& state)
{
    Surface& chart = state.view.chart;
    for (int row = 0; row < chartRows; ++row) {
        for (int column = 0; column < chartColumns; ++column) {
            // Entries run along each row: cell (3, 2) shows entry 16 * 2 + 3 = 35.
            const Colour colour = state.fsPalette.ink(chartColumns * row + column);
            // Positions are in twips, so each cell spans cellPixels * twipsPerPixel units on the
            // chart surface.
            const int left = column * cellPixels * twipsPerPixel;
            const int top = row * cellPixels * twipsPerPixel;
            chart.fillArea(left, top, left + cellPixels * twipsPerPixel,
                           top + cellPixels * twipsPerPixel, colour);
        }
    }
}

void drawSwatchInner(EditorState& state)
{
    Surface& swatch = state.view.swatch;
    swatch.filledBox(225, 225, swatch.width() - 240, swatch.height() - 240, state.tool.primaryColour);
}

void chartButtonDown(EditorState& state, int button, double x, double y)
{
    const Colour picked = state.view.chart.point(x, y);
    if (picked == noColour)
        return; // not a colour anyone can paint with
    chooseColour(state, button, picked);
}

void chooseColour(EditorState& state, int button, Colour colour)
{
    // Any other button chooses nothing.
    if (button == 1) {
        state.tool.primaryColour = colour;
        drawSwatchInner(state);
        state.tool.text.foreColour = colour;
    } else if (button == 2) {
        state.tool.secondaryColour = colour;
        Surface& swatch = state.view.swatch;
        // The whole swatch takes the secondary colour, so the primary box must be redrawn on top
        // of it.
        swatch.filledBox(0, 0, swatch.width(), swatch.height(), colour);
        drawSwatchInner(state);
    }
}

void swapColours(EditorState& state)
{
    // Both colours are read first, because each chooseColour call overwrites one of them.
    const Colour primary = state.tool.primaryColour;
    const Colour secondary = state.tool.secondaryColour;
    chooseColour(state, 2, primary);
    chooseColour(state, 1, secondary);
}

void chartMove(EditorState& state, double x, double y)
{
    showPaletteIndex(state, state.view.chart, x, y, state.view.chartToolTip);
}

void swatchMove(EditorState& state, double x, double y)
{
    showPaletteIndex(state, state.view.swatch, x, y, state.view.swatchToolTip);
}
