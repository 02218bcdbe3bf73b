/*
 * Keeps the view's overlay in step with a pending two-point shape. Each preview first erases what
 * the last one drew, then draws the gradient or shape the next click would make. Cancelling drops
 * the first point, the drag button, the overlay and the history's open changes together.
 */
#include "tools/shape_preview.h"

#include "core/button_colour.h"
#include "tools/gradient.h"
#include "tools/shape_tools.h"

void clearShapePreview(EditorState& state)
{
    Surface& overlay = state.view.shapePreview;
    // Only the area changed since the last reset is erased, and the record is then reset so the
    // next preview starts from nothing.
    const QRect drawn = overlay.changedArea();
    if (!drawn.isEmpty())
        overlay.erase(drawn);
    overlay.resetChangedArea();
}

void previewShape(EditorState& state, int button, QPoint to)
{
    clearShapePreview(state);
    const ToolState& tool = state.tool;
    // Without a first point, or for a tool that takes no second point, the overlay is left empty.
    if (!tool.firstPoint || !isTwoPointTool(tool.drawTool))
        return;
    const QPoint from = *tool.firstPoint;
    Surface& overlay = state.view.shapePreview;
    if (tool.drawTool == Tool::Gradient) {
        const auto plan = planGradient(state, from, to);
        // Any plan other than bands draws nothing.
        if (const GradientBands* bands = std::get_if<GradientBands>(&plan))
            drawGradient(overlay, state.fsPalette, *bands, from, to);
        return;
    }
    // A button with no colour for this tool previews nothing, as its click would paint nothing.
    if (const std::optional<Colour> colour = buttonColour(tool, button))
        drawTwoPointShape(overlay, tool.drawTool, from, to, *colour);
}

void cancelPendingShape(EditorState& state)
{
    ToolState& tool = state.tool;
    if (!tool.firstPoint)
        return;
    tool.firstPoint.reset();
    tool.dragButton.reset();
    clearShapePreview(state);
    // A line's or a box's first click painted its pixel; a circle's painted
    // nothing.
    Document& document = state.document;
    document.history.discardOpenChanges();
}
