#include "tools/gradient.h"

#include <cstdlib>

namespace {

const QString gradientErrorTitle = QStringLiteral("Error from gradienting tool");

TextStep refuseGradient(EditorState& state, const QString& text)
{
    state.tool.firstPoint.reset();
    state.services.dialogs.message(text, gradientErrorTitle, MessageIcon::Exclamation);
    return TextStep::Skip;
}

} // namespace

std::variant<GradientBands, QString> planGradient(const EditorState& state, QPoint from, QPoint to)
{
    const ToolState& tool = state.tool;
    if (to.y() <= from.y() || to.x() <= from.x())
        return QStringLiteral("Error: second point must be below and to the right of first!");

    const QString sameColours = QStringLiteral("Error: the colours you choose cannot be the same colour!");
    // Two entries of one grey look the same: a gradient between them would
    // show nothing of the entries it walks through.
    if (plainColour(tool.primaryColour) == plainColour(tool.secondaryColour))
        return sameColours;

    // A colour outside the palette takes part as entry 0.
    const int p = findPaletteIndex(state.fsPalette, tool.primaryColour).value_or(0);
    const int s = findPaletteIndex(state.fsPalette, tool.secondaryColour).value_or(0);
    const int steps = std::abs(p - s);
    // Two different colours can still meet at entry 0: to the user that is
    // the same colour twice.
    if (steps == 0)
        return sameColours;

    const int band = (to.y() - from.y()) / steps;
    if (band < 1)
        return QStringLiteral("There are more transition colours than pixels to draw them!");
    return GradientBands {p, s, band};
}

bool drawGradient(Surface& surface, const Palette& palette, const GradientBands& bands, QPoint from, QPoint to)
{
    // Bands step one entry at a time from the first towards the last, each
    // reaching down to where the next begins; the loop may run out of
    // entries before it runs out of height.
    const int direction = bands.first < bands.last ? 1 : -1;
    int index = bands.first;
    for (int top = from.y(); top <= to.y(); top += bands.band) {
        if (index - bands.last == direction)
            return false;
        surface.filledBox(from.x(), top, to.x(), top + bands.band, paletteColour(palette, index));
        index += direction;
    }
    return true;
}

TextStep gradientClick(EditorState& state, int x, int y)
{
    ToolState& tool = state.tool;
    if (!tool.firstPoint) {
        tool.firstPoint = QPoint(x, y);
        return TextStep::Skip;
    }
    const QPoint from = *tool.firstPoint;
    const auto plan = planGradient(state, from, QPoint(x, y));
    if (const QString* refusal = std::get_if<QString>(&plan))
        return refuseGradient(state, *refusal);
    tool.firstPoint.reset();
    const bool completed = drawGradient(state.document.canvas, state.fsPalette, std::get<GradientBands>(plan), from,
                                        QPoint(x, y));
    return completed ? TextStep::Run : TextStep::Skip;
}
