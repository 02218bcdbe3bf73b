#include "tools/shape_tools.h"

#include "tools/colour_change.h"
#include "tools/drawing_tools.h"
#include "tools/gradient.h"
#include "core/tool_names.h"

#include <cmath>

namespace {

void takeFirstPoint(EditorState& state, int x, int y)
{
    state.point1X = x;
    state.point1Y = y;
    state.firstPointSet = true;
}

void takeSecondPoint(EditorState& state, int x, int y)
{
    state.point2X = x;
    state.point2Y = y;
    state.firstPointSet = false;
}

// The whole pixels of the distance between the two points.
int circleRadius(const EditorState& state)
{
    const double dx = state.point2X - state.point1X;
    const double dy = state.point2Y - state.point1Y;
    return static_cast<int>(std::floor(std::sqrt(dx * dx + dy * dy)));
}

// Line, Box and Box Fill: both clicks need a painting button, and the first
// marks its corner.
ClickOutcome straightClick(EditorState& state, Colour colour, int x, int y)
{
    Surface& canvas = state.surfaces.canvas;
    if (!state.firstPointSet) {
        takeFirstPoint(state, x, y);
        canvas.setPixel(x, y, colour);
        return ClickOutcome::Ended;
    }
    takeSecondPoint(state, x, y);
    const int x1 = state.point1X, y1 = state.point1Y;
    if (state.drawTool == toolName::line)
        canvas.line(x1, y1, x, y, colour);
    else if (state.drawTool == toolName::box)
        canvas.box(x1, y1, x, y, colour);
    else
        canvas.filledBox(x1, y1, x, y, colour);
    return ClickOutcome::Ended;
}

// Circle and Fill Circle: any button takes the centre, a painting button the
// point on the rim.
ClickOutcome circleClick(EditorState& state, int button, int x, int y)
{
    if (!state.firstPointSet) {
        takeFirstPoint(state, x, y);
        return ClickOutcome::Ended;
    }
    const std::optional<Colour> colour = buttonColour(state, button);
    if (!colour)
        return ClickOutcome::GoesOn; // the centre stays taken
    takeSecondPoint(state, x, y);
    Surface& canvas = state.surfaces.canvas;
    const bool filled = state.drawTool == toolName::fillCircle;
    canvas.fillSolid = filled;
    canvas.fillColour = *colour;
    canvas.circle(state.point1X, state.point1Y, circleRadius(state), *colour);
    canvas.fillSolid = false;
    return ClickOutcome::Ended;
}

ClickOutcome gradientClick(EditorState& state, int x, int y)
{
    if (!state.firstPointSet) {
        takeFirstPoint(state, x, y);
        return ClickOutcome::Ended;
    }
    return drawGradient(state, x, y) ? ClickOutcome::GoesOn : ClickOutcome::Ended;
}

} // namespace

ClickOutcome shapeClick(EditorState& state, int button, int x, int y)
{
    const QString& tool = state.drawTool;
    const std::optional<Colour> colour = buttonColour(state, button);
    if (tool == toolName::line || tool == toolName::box || tool == toolName::boxFill)
        return colour ? straightClick(state, *colour, x, y) : ClickOutcome::GoesOn;
    if (tool == toolName::change) {
        if (!colour)
            return ClickOutcome::GoesOn;
        changeColour(state, x, y, *colour);
        return ClickOutcome::Ended;
    }
    if (tool == toolName::circle || tool == toolName::fillCircle)
        return circleClick(state, button, x, y);
    if (tool == toolName::gradient)
        return gradientClick(state, x, y);
    return ClickOutcome::GoesOn;
}
