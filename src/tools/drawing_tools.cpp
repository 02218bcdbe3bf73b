#include "tools/drawing_tools.h"

#include "tools/readout_zoom.h"
#include "tools/shape_tools.h"
#include "tools/text_tool.h"
#include "core/tool_names.h"

void selectTool(EditorState& state, const QString& tool)
{
    state.drawTool = tool;
}

std::optional<Colour> buttonColour(const EditorState& state, int button)
{
    if (button == 1)
        return state.primaryColour;
    if (button == 2)
        return state.secondaryColour;
    return std::nullopt;
}

void canvasButtonDown(EditorState& state, int button, int x, int y)
{
    // Zoom never ends the click: a pending text is still stamped after it.
    if (state.drawTool == toolName::zoom)
        fillZoomView(state, x, y);
    else if (shapeClick(state, button, x, y) == ClickOutcome::Ended)
        return;

    if (state.text.pending) {
        stampText(state);
        return;
    }
    if (state.drawTool == toolName::text)
        startText(state, x, y);
}

void canvasMove(EditorState& state, int buttons, int x, int y)
{
    canvasReadout(state, x, y);
    if (state.drawTool != toolName::draw)
        return;
    // Only the reported positions are painted; a fast stroke leaves gaps.
    if (const std::optional<Colour> colour = buttonColour(state, buttons))
        state.surfaces.canvas.setPixel(x, y, *colour);
}
