/*
 * Times the path between texture bytes and the canvas. It covers showing a texture's bytes on the
 * canvas, turning a one-colour canvas and a varied canvas back into texture bytes, and updating
 * the progress strip. Each benchmark builds its own editor state with quiet dialogs, so no window
 * or message appears.
 */
#include "surface_painting.h"
#include "quiet_dialogs.h"
#include "files/texture_file.h"
#include "core/progress_strip.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Load(benchmark::State& run)
{
    QuietDialogs dialogs;
    EditorState state(dialogs);
    QByteArray bytes(textureBytes, Qt::Uninitialized);
    // Each byte is i % 128, so the values cycle 0 to 127 in order.
    for (int i = 0; i < textureBytes; ++i)
        bytes[i] = static_cast<char>(i % 128);
    for (auto _ : run) {
        showTexture(state, bytes);
        benchmark::DoNotOptimize(state.document.canvas.drawnImage().constBits());
    }
}
BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond);

// One colour over the whole canvas: the last distinct palette entry.
void BM_Save(benchmark::State& run)
{
    QuietDialogs dialogs;
    EditorState state(dialogs);
    fillSurface(state.document.canvas, toRgb(state.fsPalette.colour(121)));
    for (auto _ : run) {
        benchmark::DoNotOptimize(canvasAsTexture(state));
    }
}
BENCHMARK(BM_Save)->Unit(benchmark::kMicrosecond);

// No two neighbouring pixels alike, so every pixel is looked up.
void BM_SaveNoRuns(benchmark::State& run)
{
    QuietDialogs dialogs;
    EditorState state(dialogs);
    QImage picture(canvasSize, canvasSize, QImage::Format_RGB32);
    // Colour index (x + y) % paletteSize steps by one to each right or lower neighbour, so
    // adjacent pixels never share an index.
    for (int y = 0; y < canvasSize; ++y) {
        // Rows are written straight through the scan line rather than one setPixel call per pixel.
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < canvasSize; ++x)
            line[x] = toRgb(state.fsPalette.colour((x + y) % paletteSize));
    }
    state.document.canvas.drawPicture(picture, picture.rect(), QPoint(0, 0));
    for (auto _ : run) {
        benchmark::DoNotOptimize(canvasAsTexture(state));
    }
}
BENCHMARK(BM_SaveNoRuns)->Unit(benchmark::kMicrosecond);

void BM_Progress(benchmark::State& run)
{
    QuietDialogs dialogs;
    EditorState state(dialogs);
    int rows = 0;
    // The row count cycles from 1 to 255 and is never zero.
    for (auto _ : run)
        showProgress(state, rows++ % 255 + 1);
}
BENCHMARK(BM_Progress);

void BM_ProgressDraw(benchmark::State& run)
{
    QuietDialogs dialogs;
    EditorState state(dialogs);
    int rows = 0;
    // Here the count cycles from 1 to 256.
    for (auto _ : run)
        drawProgress(state.view.progressStrip, rows++ % 256 + 1);
}
BENCHMARK(BM_ProgressDraw)->Unit(benchmark::kMicrosecond);

} // namespace
