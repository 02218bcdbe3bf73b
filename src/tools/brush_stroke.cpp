/*
 * Paints a brush at one point or along a line. A brush of size 1 paints single pixels or the
 * surface's own line. Larger brushes are painted as rows taken from brushRuns, offset from each
 * point.
 */
#include "tools/brush_stroke.h"

#include <cstdlib>

namespace {

void stampRuns(Surface& surface, const std::vector<BrushRun>& runs, QPoint at, Colour colour)
{
    for (const BrushRun& run : runs)
        surface.row(at.x() + run.left, at.x() + run.right, at.y() + run.dy, colour);
}

} // namespace

void stampBrush(Surface& surface, const Brush& brush, QPoint at, Colour colour)
{
    // Sizes of 1 or less paint just the pixel itself.
    if (brush.size <= 1) {
        surface.setPixel(at.x(), at.y(), colour);
        return;
    }
    stampRuns(surface, brushRuns(brush), at, colour);
}

void brushLine(Surface& surface, const Brush& brush, QPoint from, QPoint to, Colour colour)
{
    if (brush.size <= 1) {
        surface.line(from.x(), from.y(), to.x(), to.y(), colour);
        return;
    }
    // The same steps as the surface's own line, one brush at each.
    const std::vector<BrushRun> runs = brushRuns(brush);
    // This is Bresenham's error stepping with dy kept negative. From (0, 0) to (3, 1) the brush is
    // stamped at (0,0), (1,0), (2,1) and (3,1).
    int x = from.x(), y = from.y();
    const int dx = std::abs(to.x() - x), dy = -std::abs(to.y() - y);
    const int stepX = x < to.x() ? 1 : -1, stepY = y < to.y() ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        stampRuns(surface, runs, QPoint(x, y), colour);
        if (x == to.x() && y == to.y())
            break;
        const int twice = 2 * error;
        // Twice the error at least dy moves x. At most dx moves y. Both moving at once makes a
        // diagonal step.
        if (twice >= dy) {
            error += dy;
            x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y += stepY;
        }
    }
}
