/*
 * Turns clicks of the two-point tools into canvas drawing. The first click stores a point in the
 * tool state; the second takes it back out and hands both points to drawTwoPointShape, which the
 * preview also uses. Each click returns Skip once handled and Run when its button has no colour,
 * so the text step can take the click.
 */
#include "tools/shape_tools.h"

#include "core/button_colour.h"

#include <cmath>

namespace {

// The whole pixels of the distance between the two points.
int circleRadius(QPoint centre, QPoint rim)
{
    const double dx = rim.x() - centre.x();
    const double dy = rim.y() - centre.y();
    // Rounded down: a rim at (3, 4) from the centre gives 5, and one at (1, 1) gives 1, since its
    // root of 1.41 is floored.
    return static_cast<int>(std::floor(std::sqrt(dx * dx + dy * dy)));
}

} // namespace

void drawTwoPointShape(Surface& surface, Tool tool, QPoint from, QPoint to, Colour colour)
{
    switch (tool) {
    case Tool::Line:
        surface.line(from.x(), from.y(), to.x(), to.y(), colour);
        break;
    case Tool::Box:
        surface.box(from.x(), from.y(), to.x(), to.y(), colour);
        break;
    case Tool::BoxFill:
        surface.filledBox(from.x(), from.y(), to.x(), to.y(), colour);
        break;
    case Tool::Circle:
        surface.circle(from.x(), from.y(), circleRadius(from, to), colour);
        break;
    case Tool::FillCircle:
        surface.filledCircle(from.x(), from.y(), circleRadius(from, to), colour, colour);
        break;
    // Any other tool draws nothing.
    default:
        break;
    }
}

TextStep straightClick(EditorState& state, int button, int x, int y)
{
    const std::optional<Colour> colour = buttonColour(state.tool, button);
    // A button without a colour neither marks nor paints, and a first point already taken stays.
    if (!colour)
        return TextStep::Run;
    Surface& canvas = state.document.canvas;
    std::optional<QPoint>& firstPoint = state.tool.firstPoint;
    if (!firstPoint) {
        firstPoint = QPoint(x, y);
        // The first corner's pixel goes on the canvas at once, before any second click.
        canvas.setPixel(x, y, *colour);
        return TextStep::Skip;
    }
    // The point is cleared before drawing, so the next click starts a new shape.
    const QPoint from = *std::exchange(firstPoint, std::nullopt);
    drawTwoPointShape(canvas, state.tool.drawTool, from, QPoint(x, y), *colour);
    return TextStep::Skip;
}

TextStep circleClick(EditorState& state, int button, int x, int y)
{
    std::optional<QPoint>& firstPoint = state.tool.firstPoint;
    // The centre is taken with any button, coloured or not, and paints nothing.
    if (!firstPoint) {
        firstPoint = QPoint(x, y);
        return TextStep::Skip;
    }
    const std::optional<Colour> colour = buttonColour(state.tool, button);
    if (!colour)
        return TextStep::Run; // the centre stays taken
    const QPoint centre = *std::exchange(firstPoint, std::nullopt);
    drawTwoPointShape(state.document.canvas, state.tool.drawTool, centre, QPoint(x, y), *colour);
    return TextStep::Skip;
}
