/*
 * The Change tool's click recolours every canvas pixel of the clicked colour.
 */
#include "tools/colour_change.h"

#include "core/button_colour.h"

TextStep changeClick(EditorState& state, int button, int x, int y)
{
    const std::optional<Colour> replacement = buttonColour(state.tool, button);
    // A button with no painting colour changes nothing, and the click goes on to the text step.
    if (!replacement)
        return TextStep::Run;
    WaitCursor hourglass(state.services.dialogs);
    Surface& canvas = state.document.canvas;
    canvas.replaceColour(canvas.point(x, y), *replacement);
    return TextStep::Skip;
}
