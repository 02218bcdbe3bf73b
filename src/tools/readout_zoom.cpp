/*
 * Builds the coordinate readout and the zoom caption from the pixel under the pointer, and fills
 * and reads the 64 x 64 zoom view of a canvas block. fillZoomView stores the block's top-left in
 * the tool state. zoomViewMove adds that origin to zoom coordinates to find the canvas pixel it
 * reports. pointerReadout reruns canvasReadout when the canvas has changed under a pointer that
 * stayed still.
 */
#include "tools/readout_zoom.h"

#include "core/button_colour.h"
#include "core/floating_drop.h"
#include "core/number_text.h"

#include <cmath>

namespace {
constexpr int zoomCells = 64;
const QString zoomCaption = QStringLiteral("Zoomed area:");
const QString outsidePaletteCaption = QStringLiteral("Colour: Outside FS Palette");
} // namespace

void canvasReadout(EditorState& state, int x, int y)
{
    state.view.readout = QStringLiteral("X: ") + numberText(x) + u'\n' + QStringLiteral("Y: ") + numberText(y);
    // The shown colour counts, including a floating picture's. The colour line and the plain
    // caption appear only for palette colours.
    const std::optional<int> index = findPaletteIndex(state.fsPalette, shownPoint(state, x, y));
    if (index) {
        state.view.readout += u'\n' + QStringLiteral("Colour: ") + numberText(*index);
        state.view.zoomLabel = zoomCaption;
    } else {
        state.view.zoomLabel = outsidePaletteCaption;
    }
}

void pointerReadout(EditorState& state)
{
    const std::optional<QPoint> pointer = state.view.canvasPointer;
    // The readout is not refreshed while a stroke is painted, or when the pointer lies outside the
    // canvas's unshownArea.
    if (pointer && !state.tool.strokeEnd && state.document.canvas.unshownArea().contains(*pointer))
        canvasReadout(state, pointer->x(), pointer->y());
}

void fillZoomView(EditorState& state, int x, int y)
{
    WaitCursor hourglass(state.services.dialogs);
    state.tool.zoomOriginX = x;
    state.tool.zoomOriginY = y;
    // The block is read a scan line at a time: a zoom reads 4,096 pixels.
    const QImage& canvas = state.document.canvas.drawnImage();
    Surface& zoomView = state.view.zoomView;
    const Colour beyondEdge = zoomView.backColour();
    for (int r = 0; r < zoomCells; ++r) {
        // A row off the canvas has no scan line, so every cell in it takes the view's back colour.
        const bool rowOnCanvas = y + r >= 0 && y + r < canvas.height();
        const auto* line = rowOnCanvas ? reinterpret_cast<const QRgb*>(canvas.constScanLine(y + r)) : nullptr;
        for (int c = 0; c < zoomCells; ++c) {
            // Beyond the canvas edge there is nothing to magnify.
            const bool onCanvas = line && x + c >= 0 && x + c < canvas.width();
            const Colour colour = onCanvas ? fromRgb(line[x + c]) : beyondEdge;
            zoomView.fillArea(c, r, c + 1, r + 1, colour);
        }
    }
}

void zoomViewMove(EditorState& state, int buttons, double x, double y)
{
    // Flooring rather than truncating maps x = -0.5 to origin - 1, not to the origin itself.
    const int canvasX = static_cast<int>(std::floor(x)) + state.tool.zoomOriginX;
    const int canvasY = static_cast<int>(std::floor(y)) + state.tool.zoomOriginY;
    const Colour colour = state.document.canvas.point(canvasX, canvasY);
    // Line feeds alone: a label draws a lone carriage return as a space.
    state.view.readout = QStringLiteral("X: ") + numberText(canvasX) + u'\n' + QStringLiteral("Y: ")
        + numberText(canvasY) + QStringLiteral("\nCol: ") + numberText(colourValue(colour));

    // With tools other than Draw, only the readout changes.
    if (state.tool.drawTool != Tool::Draw)
        return;
    // Marks the zoom view only, wherever the pointer is, not on the cell grid.
    if (const std::optional<Colour> mark = buttonColour(state.tool, buttons))
        state.view.zoomView.fillArea(x, y, x + 1, y + 1, *mark);
}
