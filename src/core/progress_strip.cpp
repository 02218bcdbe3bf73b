/*
 * Draws a bar of how many of 256 rows are done, with a percentage, and limits redraws to about one
 * per frame.
 */
#include "core/progress_strip.h"

#include "core/number_text.h"

#include <QFont>
#include <cmath>

namespace {
constexpr auto frameInterval = std::chrono::milliseconds(16);
}

void drawProgress(Surface& strip, int rows)
{
    const double width = strip.width();
    const double height = strip.height();
    const double barEnd = width * rows / 256.0;
    strip.filledBox(0, 0, barEnd, height, classicDarkBlue);
    strip.filledBox(barEnd + twipsPerPixel, 0, width, height, classicWhite);
    // Rounded down, so 255 rows shows 99% and only 256 shows 100%.
    const double percent = std::floor(rows / 256.0 * 100.0);
    strip.text(numberText(percent) + QLatin1Char('%'), width / 2 - 100, 45, QFont(), classicBlack);
}

void showProgress(EditorState& state, int rows)
{
    ProgressState& progress = state.view.progress;
    progress.rows = rows;
    const auto now = std::chrono::steady_clock::now();
    // Once rows reach canvasSize the frame limit is bypassed, so the finished state is drawn.
    if (rows < canvasSize && now - progress.lastDrawn < frameInterval)
        return;
    progress.lastDrawn = now;
    drawProgress(state.view.progressStrip, rows);
    if (progress.drawn)
        progress.drawn();
}
