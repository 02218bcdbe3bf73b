#include "core/surface.h"
#include "ui/magnifier.h"

#include <QImage>
#include <QRegion>
#include <benchmark/benchmark.h>

namespace {

// A magnifier of the given size, shown offscreen, on a canvas of many colours.
struct MagnifierBench {
    Surface canvas {256, 256};
    Magnifier view {canvas, nullptr};
    QImage screen;

    MagnifierBench(QSize size, int zoom)
    {
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                canvas.setPixel(x, y, (x * 0x010305 + y * 0x070100) & 0xFFFFFF);
        view.resize(size + QSize(view.frameWidth() * 2, view.frameWidth() * 2));
        view.show();
        view.setZoom(zoom);
        view.centreOn({128, 128});
        screen = QImage(view.viewport()->size(), QImage::Format_RGB32);
        canvas.takeUnshownArea();
    }

    // Paints the region of the viewport through the view's own paint routine.
    void paint(const QRegion& region) { view.viewport()->render(&screen, region.boundingRect().topLeft(), region); }
};

// A 200-pixel freehand stroke at 16x, shown as a painter draws it: every
// move paints its pixel and the view repaints that pixel's square alone.
void BM_MagnifierStroke(benchmark::State& run)
{
    MagnifierBench bench({800, 600}, 16);
    const QRect shown = bench.view.shownPixels();
    Colour colour = 0;
    for (auto _ : run) {
        colour ^= 0xFF0000;
        for (int i = 0; i < 200; ++i) {
            bench.canvas.setPixel(shown.left() + 2 + i % 40, shown.top() + 2 + i / 40, colour);
            const QRect changed = bench.canvas.takeUnshownArea();
            const MagnifiedView& view = bench.view.view();
            bench.paint(QRegion(QRect(view.squareOf(changed.topLeft()).topLeft(), changed.size() * view.square())));
        }
    }
}
BENCHMARK(BM_MagnifierStroke)->Unit(benchmark::kMicrosecond);

// The whole of a large view with the grid, at 8x and at 64x.
void BM_MagnifierFullRepaint(benchmark::State& run)
{
    MagnifierBench bench({1600, 1000}, static_cast<int>(run.range(0)));
    const QRegion whole(QRect(QPoint(0, 0), bench.screen.size()));
    for (auto _ : run)
        bench.paint(whole);
}
BENCHMARK(BM_MagnifierFullRepaint)->Arg(8)->Arg(64)->Unit(benchmark::kMicrosecond);

} // namespace
