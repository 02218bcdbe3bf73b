#include "tools/gradient.h"

#include <cstdlib>

namespace {

const QString gradientErrorTitle = QStringLiteral("Error from gradienting tool");

TextStep refuse(EditorState& state, const QString& text)
{
    state.tool.firstPoint.reset();
    state.services.dialogs.message(text, gradientErrorTitle, MessageIcon::Exclamation);
    return TextStep::Skip;
}

} // namespace

TextStep gradientClick(EditorState& state, int x, int y)
{
    ToolState& tool = state.tool;
    if (!tool.firstPoint) {
        tool.firstPoint = QPoint(x, y);
        return TextStep::Skip;
    }
    const int x1 = tool.firstPoint->x(), y1 = tool.firstPoint->y();
    if (y <= y1 || x <= x1)
        return refuse(state, QStringLiteral("Error: second point must be below and to the right of first!"));

    const QString sameColours = QStringLiteral("Error: the colours you choose cannot be the same colour!");
    if (tool.primaryColour == tool.secondaryColour)
        return refuse(state, sameColours);

    // A colour outside the palette takes part as entry 0.
    const int p = findPaletteIndex(state.fsPalette, tool.primaryColour).value_or(0);
    const int s = findPaletteIndex(state.fsPalette, tool.secondaryColour).value_or(0);
    const int steps = std::abs(p - s);
    // Two different colours can still meet at entry 0: to the user that is
    // the same colour twice.
    if (steps == 0)
        return refuse(state, sameColours);

    const int band = (y - y1) / steps;
    if (band < 1)
        return refuse(state, QStringLiteral("There are more transition colours than pixels to draw them!"));

    // Bands step one entry at a time from p towards s, each reaching down to
    // where the next begins; the loop may run out of entries before it runs
    // out of height.
    const int direction = p < s ? 1 : -1;
    tool.firstPoint.reset();
    int index = p;
    for (int top = y1; top <= y; top += band) {
        if (index - s == direction)
            return TextStep::Skip;
        state.document.canvas.filledBox(x1, top, x, top + band, paletteColour(state.fsPalette, index));
        index += direction;
    }
    return TextStep::Run;
}
