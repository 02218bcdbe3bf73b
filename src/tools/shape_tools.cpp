#include "tools/shape_tools.h"

#include "core/button_colour.h"

#include <cmath>

namespace {

// The whole pixels of the distance between the two points.
int circleRadius(QPoint centre, QPoint rim)
{
    const double dx = rim.x() - centre.x();
    const double dy = rim.y() - centre.y();
    return static_cast<int>(std::floor(std::sqrt(dx * dx + dy * dy)));
}

} // namespace

TextStep straightClick(EditorState& state, int button, int x, int y)
{
    const std::optional<Colour> colour = buttonColour(state.tool, button);
    if (!colour)
        return TextStep::Run;
    Surface& canvas = state.document.canvas;
    std::optional<QPoint>& firstPoint = state.tool.firstPoint;
    if (!firstPoint) {
        firstPoint = QPoint(x, y);
        canvas.setPixel(x, y, *colour);
        return TextStep::Skip;
    }
    const QPoint from = *std::exchange(firstPoint, std::nullopt);
    if (state.tool.drawTool == Tool::Line)
        canvas.line(from.x(), from.y(), x, y, *colour);
    else if (state.tool.drawTool == Tool::Box)
        canvas.box(from.x(), from.y(), x, y, *colour);
    else
        canvas.filledBox(from.x(), from.y(), x, y, *colour);
    return TextStep::Skip;
}

TextStep circleClick(EditorState& state, int button, int x, int y)
{
    std::optional<QPoint>& firstPoint = state.tool.firstPoint;
    if (!firstPoint) {
        firstPoint = QPoint(x, y);
        return TextStep::Skip;
    }
    const std::optional<Colour> colour = buttonColour(state.tool, button);
    if (!colour)
        return TextStep::Run; // the centre stays taken
    const QPoint centre = *std::exchange(firstPoint, std::nullopt);
    const int radius = circleRadius(centre, QPoint(x, y));
    Surface& canvas = state.document.canvas;
    if (state.tool.drawTool == Tool::FillCircle)
        canvas.filledCircle(centre.x(), centre.y(), radius, *colour, *colour);
    else
        canvas.circle(centre.x(), centre.y(), radius, *colour);
    return TextStep::Skip;
}
