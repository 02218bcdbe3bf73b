/*
 * Maps view points to canvas pixels and back, where each canvas pixel is a square whose side
 * square() derives from the zoom and the pixel ratio. zoomAbout, clampScroll and centreOn each
 * compute a new scroll from that side, so they must run after a change of zoom or pixel ratio to
 * stay consistent with it. The last two functions choose the kind of each grid line and its
 * colour.
 */
#include "core/magnified_view.h"

#include <algorithm>
#include <cmath>

namespace {

// Rounds towards minus infinity: the pixels left of and above the canvas
// are negative whole pixels, not pixel 0.
int floorDiv(double value, int by) { return static_cast<int>(std::floor(value / by)); }

// Gives the index of the first step not below `zoom`: a zoom of 5 gives the index of 6, and a zoom
// above 64 gives the last index.
int stepIndex(int zoom)
{
    const auto& steps = MagnifiedView::zoomSteps;
    const auto at = std::lower_bound(steps.begin(), steps.end(), zoom);
    return static_cast<int>(std::min(at, steps.end() - 1) - steps.begin());
}

} // namespace

int MagnifiedView::squareAt(int zoomStep) const
{
    // At a ratio of 1.25, step 3 gives 3.75, which rounds to 4; at a ratio of 0.4, step 1 rounds
    // to 0 and is raised to 1.
    return std::max(1, static_cast<int>(std::lround(zoomStep * pixelRatio)));
}

QPoint MagnifiedView::pixelAt(QPointF viewPoint) const
{
    const int side = square();
    // With a side of 8 and no scroll, x = -1 gives pixel -1, not pixel 0.
    return { floorDiv(viewPoint.x() + scroll.x(), side), floorDiv(viewPoint.y() + scroll.y(), side) };
}

QRect MagnifiedView::squareOf(QPoint pixel) const
{
    const int side = square();
    return { pixel * side - scroll, QSize(side, side) };
}

QRect MagnifiedView::visiblePixels(QSize viewSize, QSize canvasSize) const
{
    if (viewSize.isEmpty())
        return {};
    const QPoint first = pixelAt(QPointF(0, 0));
    const QPoint last = pixelAt(QPointF(viewSize.width() - 1, viewSize.height() - 1));
    // The two corners are inclusive, so a partly shown pixel at either edge counts.
    return QRect(first, last) & QRect(QPoint(0, 0), canvasSize);
}

void MagnifiedView::zoomAbout(QPointF anchor, int steps)
{
    const int index = std::clamp(stepIndex(zoom) + steps, 0, static_cast<int>(zoomSteps.size()) - 1);
    const int newZoom = zoomSteps[static_cast<std::size_t>(index)];
    const int side = square();
    const int newSide = squareAt(newZoom);
    // The canvas point under the anchor (a pixel and the fraction of it)
    // stays under it; the scroll is whole screen pixels, so the fraction is
    // kept as nearly as keeps the pixel itself.
    const auto keepAxis = [&](double at, int scrolled) {
        // The anchor's exact canvas coordinate in pixels, and the whole pixel it falls in.
        const double exact = (at + scrolled) / side;
        const int pixel = floorDiv(at + scrolled, side);
        // Flooring can land the anchor in a neighbouring pixel at the new side, so the loops below
        // nudge the scroll one screen pixel at a time until it falls in `pixel` again. Example:
        // side 8, new side 12, at 10, scrolled 6: exact is 2, kept is floor(24 - 10) = 14, and
        // floorDiv(24, 12) = 2, so no nudge is needed.
        int kept = static_cast<int>(std::floor(exact * newSide - at));
        while (floorDiv(at + kept, newSide) < pixel)
            ++kept;
        while (floorDiv(at + kept, newSide) > pixel)
            --kept;
        return kept;
    };
    scroll = { keepAxis(anchor.x(), scroll.x()), keepAxis(anchor.y(), scroll.y()) };
    zoom = newZoom;
}

int MagnifiedView::fitZoom(QSize viewSize, QSize canvasSize) const
{
    int best = zoomSteps.front();
    for (const int step : zoomSteps) {
        const int side = squareAt(step);
        // The steps ascend, so the last step that fits wins; if none fits, the first step stays.
        if (canvasSize.width() * side <= viewSize.width() && canvasSize.height() * side <= viewSize.height())
            best = step;
    }
    return best;
}

void MagnifiedView::clampScroll(QSize viewSize, QSize canvasSize)
{
    const auto clampAxis = [](int scrolled, int view, int magnified) {
        // A canvas smaller than the view gets a negative scroll that centres it: a view of 100 and
        // a magnified canvas of 60 give -20.
        if (magnified <= view)
            return -(view - magnified) / 2;
        return std::clamp(scrolled, 0, magnified - view);
    };
    const int side = square();
    scroll = { clampAxis(scroll.x(), viewSize.width(), canvasSize.width() * side),
        clampAxis(scroll.y(), viewSize.height(), canvasSize.height() * side) };
}

void MagnifiedView::centreOn(QPoint pixel, QSize viewSize)
{
    const int side = square();
    // With a side of 8, pixel (10, 10) and a 200-wide view, the scroll is 80 + 4 - 100 = -16.
    scroll = pixel * side + QPoint(side / 2, side / 2) - QPoint(viewSize.width() / 2, viewSize.height() / 2);
}

GridLine gridLineAt(int at)
{
    // This test comes first because 128 is also a multiple of 16; column 0 stays a pixel line.
    if (at == 128)
        return GridLine::Quadrant;
    return at > 0 && at % 16 == 0 ? GridLine::Guide : GridLine::Pixel;
}

Colour gridLineColour(Colour under, GridLine line)
{
    const int red = (under >> 16) & 0xFF;
    const int green = (under >> 8) & 0xFF;
    const int blue = under & 0xFF;
    // Rec. 601 luma, as people weigh the channels' brightness.
    const bool dark = 299 * red + 587 * green + 114 * blue < 128 * 1000;
    // How far towards white or black, in quarters.
    const int quarters = line == GridLine::Pixel ? 2 : line == GridLine::Guide ? 3 : 4;
    const auto towards = [dark, quarters](int channel) {
        // Worked values: a dark channel 0 at two quarters becomes 128, and at four quarters is
        // capped at 255; a light channel 200 at two quarters becomes 100.
        return dark ? std::min(255, channel + (256 - channel) * quarters / 4) : channel * (4 - quarters) / 4;
    };
    return (towards(red) << 16) | (towards(green) << 8) | towards(blue);
}
