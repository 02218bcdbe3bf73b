/*
 * Times three tools, each on its own fresh editor state: a whole-canvas Change click, the zoom
 * readout filled around one point, and a gradient between opposite corners.
 */
#include "quiet_dialogs.h"
#include "core/editor_state.h"
#include "tools/drawing_tools.h"
#include "tools/gradient.h"
#include "tools/readout_zoom.h"

#include <benchmark/benchmark.h>

namespace {

// Every pixel matches: each click turns the whole canvas from one colour to
// the other.
void BM_Change(benchmark::State& run)
{
    QuietDialogs dialogs;
    EditorState state(dialogs);
    state.tool.drawTool = Tool::Change;
    state.tool.primaryColour = classicBlack;
    state.tool.secondaryColour = classicWhite;
    int button = 1;
    for (auto _ : run) {
        canvasButtonDown(state, button, 128, 128);
        // 3 - button turns 1 into 2 and 2 back into 1.
        button = 3 - button;
        benchmark::DoNotOptimize(state.document.canvas.drawnImage().constBits());
    }
}
BENCHMARK(BM_Change)->Unit(benchmark::kMicrosecond);

void BM_Zoom(benchmark::State& run)
{
    QuietDialogs dialogs;
    EditorState state(dialogs);
    // The same point on each pass, so only the filling of the readout is timed.
    for (auto _ : run) {
        fillZoomView(state, 100, 100);
        benchmark::DoNotOptimize(state.view.zoomView.drawnImage().constBits());
    }
}
BENCHMARK(BM_Zoom)->Unit(benchmark::kMicrosecond);

// Black to white over the full height: 32 bands of 8 rows.
void BM_Gradient(benchmark::State& run)
{
    QuietDialogs dialogs;
    EditorState state(dialogs);
    state.tool.primaryColour = state.fsPalette.colour(0);
    state.tool.secondaryColour = state.fsPalette.colour(whiteIndex);
    for (auto _ : run) {
        // Set anew on every pass so that each click starts from the top-left corner.
        state.tool.firstPoint = QPoint(0, 0);
        // canvasSize - 1 on both axes is the bottom-right pixel, the far end of the gradient.
        benchmark::DoNotOptimize(gradientClick(state, canvasSize - 1, canvasSize - 1));
    }
}
BENCHMARK(BM_Gradient)->Unit(benchmark::kMicrosecond);

} // namespace
