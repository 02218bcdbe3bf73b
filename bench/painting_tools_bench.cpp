#include "quiet_dialogs.h"
#include "core/editor_state.h"
#include "tools/drawing_tools.h"
#include "tools/flood_fill.h"

#include <benchmark/benchmark.h>

namespace {

// A one-colour canvas filled whole, in turn with one colour and the other.
void BM_FillFullCanvas(benchmark::State& run)
{
    Surface canvas(canvasSize, canvasSize);
    Colour colour = classicBlack;
    for (auto _ : run) {
        floodFill(canvas, 128, 128, colour, false);
        colour = colour == classicBlack ? classicWhite : classicBlack;
        benchmark::DoNotOptimize(canvas.drawnImage().constBits());
    }
}
BENCHMARK(BM_FillFullCanvas)->Unit(benchmark::kMicrosecond);

// A path one pixel wide that runs along every other row and turns at
// alternate ends: 128 runs of 255 pixels and 128 one-pixel links, 32,768
// pixels in all, in black walls.
void BM_FillMaze(benchmark::State& run)
{
    Surface canvas(canvasSize, canvasSize, 1.0, classicBlack);
    for (int y = 0; y < canvasSize; y += 2) {
        canvas.row(0, 254, y, classicWhite);
        canvas.setPixel((y / 2) % 2 == 0 ? 254 : 0, y + 1, classicWhite);
    }
    Colour colour = 0xFF0000;
    for (auto _ : run) {
        floodFill(canvas, 0, 0, colour, false);
        colour = colour == 0xFF0000 ? classicWhite : 0xFF0000;
        benchmark::DoNotOptimize(canvas.drawnImage().constBits());
    }
    // Every path pixel was reached.
    int reached = 0;
    for (int y = 0; y < canvasSize; ++y)
        for (int x = 0; x < canvasSize; ++x)
            reached += canvas.point(x, y) != classicBlack;
    run.counters["pixels"] = reached;
}
BENCHMARK(BM_FillMaze)->Unit(benchmark::kMicrosecond);

// A pending circle of radius 120 following the pointer: each move takes the
// last outline away and draws the next.
void previewCircle(benchmark::State& run, Tool tool)
{
    QuietDialogs dialogs;
    EditorState state(dialogs);
    state.tool.drawTool = tool;
    canvasButtonDown(state, 1, 128, 128);
    bool across = false;
    for (auto _ : run) {
        if (across)
            canvasMove(state, 0, 248, 128);
        else
            canvasMove(state, 0, 128, 248);
        across = !across;
        benchmark::DoNotOptimize(state.view.shapePreview.drawnImage().constBits());
    }
}

void BM_ShapePreview(benchmark::State& run)
{
    previewCircle(run, Tool::Circle);
}
BENCHMARK(BM_ShapePreview)->Unit(benchmark::kMicrosecond);

// The same for a filled circle, whose preview covers some 45,000 pixels.
void BM_ShapePreviewFilled(benchmark::State& run)
{
    previewCircle(run, Tool::FillCircle);
}
BENCHMARK(BM_ShapePreviewFilled)->Unit(benchmark::kMicrosecond);

} // namespace
