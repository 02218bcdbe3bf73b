#include "tools/drawing_tools.h"

#include "core/button_colour.h"
#include "tools/colour_change.h"
#include "tools/gradient.h"
#include "tools/readout_zoom.h"
#include "tools/shape_tools.h"
#include "tools/text_tool.h"

namespace {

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
    case Tool::Text:
        return TextStep::Run;
    }
    return TextStep::Run;
}

} // namespace

void selectTool(EditorState& state, Tool tool)
{
    state.tool.drawTool = tool;
}

void canvasButtonDown(EditorState& state, int button, int x, int y)
{
    if (toolClick(state, button, x, y) == TextStep::Skip)
        return;
    if (state.tool.text.pending) {
        stampText(state);
        return;
    }
    if (state.tool.drawTool == Tool::Text)
        startText(state, x, y);
}

void canvasMove(EditorState& state, int buttons, int x, int y)
{
    canvasReadout(state, x, y);
    if (state.tool.drawTool != Tool::Draw)
        return;
    // Only the reported positions are painted; a fast stroke leaves gaps.
    if (const std::optional<Colour> colour = buttonColour(state.tool, buttons))
        state.document.canvas.setPixel(x, y, *colour);
}
