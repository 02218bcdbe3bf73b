#include "tools/drawing_tools.h"

#include "core/button_colour.h"
#include "core/document_step.h"
#include "tools/colour_change.h"
#include "tools/gradient.h"
#include "tools/readout_zoom.h"
#include "tools/shape_tools.h"
#include "tools/text_tool.h"

namespace {

// Paints the pixel under the pointer, or the line from the stroke's last
// point to it, so that however fast the pointer moves the stroke has no gap.
void continueStroke(EditorState& state, Colour colour, int x, int y)
{
    Surface& canvas = state.document.canvas;
    std::optional<QPoint>& strokeEnd = state.tool.strokeEnd;
    if (strokeEnd)
        canvas.line(strokeEnd->x(), strokeEnd->y(), x, y, colour);
    else
        canvas.setPixel(x, y, colour);
    strokeEnd = QPoint(x, y);
}

// Sends a canvas click to the current tool.
TextStep toolClick(EditorState& state, int button, int x, int y)
{
    switch (state.tool.drawTool) {
    case Tool::Line:
    case Tool::Box:
    case Tool::BoxFill:
        return straightClick(state, button, x, y);
    case Tool::Circle:
    case Tool::FillCircle:
        return circleClick(state, button, x, y);
    case Tool::Gradient:
        return gradientClick(state, x, y);
    case Tool::Change:
        return changeClick(state, button, x, y);
    case Tool::Zoom:
        // Zoom never ends the click: a pending text is still stamped after it.
        fillZoomView(state, x, y);
        return TextStep::Run;
    case Tool::Draw:
        // The press starts a stroke; the text step still follows.
        if (const std::optional<Colour> colour = buttonColour(state.tool, button))
            continueStroke(state, *colour, x, y);
        return TextStep::Run;
    case Tool::Text:
        return TextStep::Run;
    }
    return TextStep::Run;
}

} // namespace

QString stepName(Tool tool)
{
    // Each tool's work is named as its button is captioned.
    return tool == Tool::BoxFill ? QStringLiteral("Fill Box") : toolName(tool);
}

void selectTool(EditorState& state, Tool tool)
{
    state.tool.drawTool = tool;
}

void canvasButtonDown(EditorState& state, int button, int x, int y)
{
    if (toolClick(state, button, x, y) == TextStep::Skip) {
        // The first click of a line or box has painted its first pixel; the
        // step ends with the second.
        if (state.tool.firstPoint)
            state.document.history.nameOpenChanges(stepName(state.tool.drawTool));
        else
            commitStep(state.document, stepName(state.tool.drawTool));
        return;
    }
    // A click that goes on to the text step has finished its own work (a
    // gradient's bands): that is its step, before any text joins it. A
    // stroke goes on until the button is released.
    if (state.tool.drawTool != Tool::Draw)
        commitStep(state.document, stepName(state.tool.drawTool));
    if (state.tool.text.pending) {
        stampText(state);
        // A stroke just started takes the text into its own step.
        if (!state.tool.strokeEnd)
            commitStep(state.document, stepName(Tool::Text));
        return;
    }
    if (state.tool.drawTool == Tool::Text)
        startText(state, x, y);
}

void canvasMove(EditorState& state, int buttons, int x, int y)
{
    canvasReadout(state, x, y);
    const std::optional<Colour> colour = buttonColour(state.tool, buttons);
    // A move with no button held ends a stroke whose release went elsewhere.
    if (state.tool.drawTool != Tool::Draw || !colour) {
        endStroke(state);
        return;
    }
    continueStroke(state, *colour, x, y);
}

void canvasButtonUp(EditorState& state)
{
    endStroke(state);
}

void endStroke(EditorState& state)
{
    if (!state.tool.strokeEnd)
        return;
    state.tool.strokeEnd.reset();
    commitStep(state.document, stepName(Tool::Draw));
}
