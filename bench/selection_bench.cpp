#include "quiet_dialogs.h"
#include "tools/selection_tool.h"
#include "ui/canvas_overlays.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

// A whole-canvas picture floating over the canvas, dragged a pixel at a time:
// each step moves it and paints the canvas with it on top at the form's 3x,
// as a view repaints while the pointer moves.
void BM_FloatingMove(benchmark::State& run)
{
    QuietDialogs dialogs;
    EditorState state(dialogs);
    QImage picture(canvasSize, canvasSize, QImage::Format_ARGB32);
    for (int y = 0; y < canvasSize; ++y)
        for (int x = 0; x < canvasSize; ++x)
            picture.setPixel(x, y, (x + y) % 3 ? 0xFF000000u | ((x * 0x010305 + y * 0x070100) & 0xFFFFFF) : 0u);
    floatPicture(state, {picture, {}}, QPoint(0, 0));
    const int scale = 3;
    QImage screen(canvasSize * scale, canvasSize * scale, QImage::Format_RGB32);
    int step = 1;
    for (auto _ : run) {
        step = -step;
        nudgeSelection(state, step, 0);
        QPainter painter(&screen);
        painter.drawImage(QRect(0, 0, screen.width(), screen.height()), state.document.canvas.drawnImage());
        paintCanvasOverlays(painter, state, scale);
    }
}
BENCHMARK(BM_FloatingMove)->Unit(benchmark::kMicrosecond);

} // namespace
