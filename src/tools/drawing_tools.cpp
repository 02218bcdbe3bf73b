#include "tools/drawing_tools.h"

#include "core/button_colour.h"
#include "core/document_step.h"
#include "tools/brush_stroke.h"
#include "tools/colour_change.h"
#include "tools/colour_pick.h"
#include "tools/flood_fill.h"
#include "tools/gradient.h"
#include "tools/readout_zoom.h"
#include "tools/selection_tool.h"
#include "tools/shape_preview.h"
#include "tools/shape_tools.h"
#include "tools/text_tool.h"

namespace {

// Paints the brush under the pointer, or along the line from the stroke's
// last point to it, so that however fast the pointer moves the stroke has no
// gap.
void continueStroke(EditorState& state, Colour colour, int x, int y)
{
    Surface& canvas = state.document.canvas;
    std::optional<QPoint>& strokeEnd = state.tool.strokeEnd;
    if (strokeEnd)
        brushLine(canvas, state.tool.brush, *strokeEnd, QPoint(x, y), colour);
    else
        stampBrush(canvas, state.tool.brush, QPoint(x, y), colour);
    strokeEnd = QPoint(x, y);
}

// Sends a canvas click to the current tool.
TextStep toolClick(EditorState& state, int button, int x, int y, Qt::KeyboardModifiers modifiers)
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
    case Tool::Fill:
        return fillClick(state, button, x, y, modifiers.testFlag(Qt::ShiftModifier));
    case Tool::Zoom:
        // Zoom never ends the click: a pending text is still stamped after it.
        fillZoomView(state, x, y);
        return TextStep::Run;
    case Tool::Draw:
        // The press starts a stroke; the text step still follows.
        if (const std::optional<Colour> colour = buttonColour(state.tool, button))
            continueStroke(state, *colour, x, y);
        return TextStep::Run;
    case Tool::Pick:
        pickColour(state, button, x, y);
        return TextStep::Skip;
    case Tool::Text:
        return TextStep::Run;
    case Tool::Select:
        return TextStep::Skip;
    }
    return TextStep::Run;
}

// Alt is the usual key, but many window systems take Alt+drag to move the
// window; Ctrl does the same.
bool picksColour(const EditorState& state, Qt::KeyboardModifiers modifiers)
{
    return state.tool.drawTool == Tool::Pick || (modifiers & (Qt::AltModifier | Qt::ControlModifier));
}

void runClick(EditorState& state, int button, int x, int y, Qt::KeyboardModifiers modifiers)
{
    if (toolClick(state, button, x, y, modifiers) == TextStep::Skip) {
        // The first click of a line or box has painted its first pixel; the
        // step ends with the second, whatever other steps come between. Any
        // other tool's click (a Fill while a circle's centre is taken) is a
        // step of its own at once, which giving up the shape leaves alone.
        if (isTwoPointTool(state.tool.drawTool) && state.tool.firstPoint) {
            state.document.history.nameOpenChanges(stepName(state.tool.drawTool));
            state.document.history.holdOpenPixel(*state.tool.firstPoint);
        } else {
            commitStep(state.document, stepName(state.tool.drawTool));
        }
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

void pressTool(EditorState& state, int button, int x, int y, Qt::KeyboardModifiers modifiers)
{
    ToolState& tool = state.tool;
    // While a picture floats, every tool's left press takes hold of it or
    // drops it; the other buttons (the middle one pans) leave it be. Alt
    // still picks a colour; Ctrl does not, since Ctrl+drag there lifts or
    // holds a copy. Whatever the press did, the rest of its drag paints
    // nothing, even once Enter, Escape or Undo has let go of the picture.
    if (tool.drawTool == Tool::Select || isFloating(state)) {
        if (modifiers.testFlag(Qt::AltModifier))
            pickColour(state, button, x, y);
        else if (button == 1)
            selectButtonDown(state, x, y, modifiers);
        tool.pressTaken = true;
        return;
    }
    if (picksColour(state, modifiers)) {
        pickColour(state, button, x, y);
        tool.pressTaken = true;
        return;
    }
    const bool wasPending = tool.firstPoint.has_value();
    runClick(state, button, x, y, modifiers);
    // A press with another tool than Draw is no stroke: the rest of its drag
    // paints nothing, even once Draw is chosen in the middle of it.
    tool.pressTaken = tool.drawTool != Tool::Draw;
    tool.dragButton.reset();
    if (!wasPending && tool.firstPoint && isTwoPointTool(tool.drawTool)) {
        tool.firstButton = button;
        tool.dragButton = button;
    }
    previewShape(state, tool.firstButton, QPoint(x, y));
}

} // namespace

QString stepName(Tool tool)
{
    // Each tool's work is named as its button is captioned.
    return toolCaption(tool);
}

void selectTool(EditorState& state, Tool tool)
{
    // Choosing another tool puts a floating picture down where it is.
    if (tool != Tool::Select)
        dropFloating(state);
    state.tool.drawTool = tool;
}

void canvasButtonDown(EditorState& state, int button, int x, int y, Qt::KeyboardModifiers modifiers)
{
    pressTool(state, button, x, y, modifiers);
    // The press may have painted the pixel under the pointer.
    canvasReadout(state, x, y);
}

void canvasMove(EditorState& state, int buttons, int x, int y)
{
    canvasReadout(state, x, y);
    state.view.canvasPointer = QPoint(x, y);
    ToolState& tool = state.tool;
    if (tool.selection.anchor || tool.selection.grab) {
        if (buttons & 1)
            selectMove(state, x, y);
        else
            selectButtonUp(state);
        return;
    }
    const std::optional<Colour> colour = buttonColour(tool, buttons);
    // A move with no button held ends a stroke whose release went elsewhere.
    if (tool.drawTool != Tool::Draw || !colour || tool.pressTaken)
        endStroke(state);
    else
        continueStroke(state, *colour, x, y);
    if (!buttons)
        tool.pressTaken = false;
    if (tool.firstPoint)
        previewShape(state, buttons == 1 || buttons == 2 ? buttons : tool.firstButton, QPoint(x, y));
}

void canvasShifted(EditorState& state, int buttons, int x, int y)
{
    // The pointer did not travel: a stroke goes on from the pixel now under
    // it, without a line from where it was.
    if (state.tool.strokeEnd)
        state.tool.strokeEnd = QPoint(x, y);
    canvasMove(state, buttons, x, y);
}

void canvasButtonUp(EditorState& state, int button, int x, int y)
{
    ToolState& tool = state.tool;
    canvasButtonUp(state);
    const std::optional<int> dragButton = std::exchange(tool.dragButton, std::nullopt);
    // A shape's drag ends in its second click, unless another kind of tool
    // was chosen in the meantime, or a picture pasted meanwhile floats: the
    // release is no click to drop it with.
    if (dragButton == button && tool.firstPoint && *tool.firstPoint != QPoint(x, y)
        && isTwoPointTool(tool.drawTool) && !isFloating(state))
        pressTool(state, button, x, y, Qt::NoModifier);
    canvasReadout(state, x, y);
}

void canvasButtonUp(EditorState& state)
{
    selectButtonUp(state);
    state.tool.pressTaken = false;
    endStroke(state);
}

void canvasLeft(EditorState& state)
{
    state.view.canvasPointer.reset();
}

void endStroke(EditorState& state)
{
    if (!state.tool.strokeEnd)
        return;
    state.tool.strokeEnd.reset();
    commitStep(state.document, stepName(Tool::Draw));
}

void changeBrushSize(EditorState& state, int direction)
{
    state.tool.brush.size = nextBrushSize(state.tool.brush.size, direction);
}
