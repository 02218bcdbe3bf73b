#include "quiet_dialogs.h"
#include "core/editor_state.h"
#include "ops/undo_redo.h"
#include "tools/drawing_tools.h"

#include <benchmark/benchmark.h>

namespace {

// A freehand stroke of 200 pixels: a press and 199 moves one pixel apart.
void stroke(EditorState& state, int row, int button = 1)
{
    state.tool.drawTool = Tool::Draw;
    canvasButtonDown(state, button, 20, row);
    for (int x = 21; x < 220; ++x)
        canvasMove(state, button, x, row + (x / 50) % 2);
    canvasButtonUp(state);
}

void BM_UndoStroke(benchmark::State& run)
{
    QuietDialogs dialogs;
    EditorState state(dialogs);
    stroke(state, 100);
    for (auto _ : run) {
        undoCommand(state);
        redoCommand(state);
        benchmark::DoNotOptimize(state.document.canvas.drawnImage().constBits());
    }
}
BENCHMARK(BM_UndoStroke)->Unit(benchmark::kMicrosecond);

// A Change over a canvas where every pixel matches: the step holds the whole
// canvas twice.
void BM_UndoFullCanvas(benchmark::State& run)
{
    QuietDialogs dialogs;
    EditorState state(dialogs);
    state.tool.drawTool = Tool::Change;
    state.tool.primaryColour = classicBlack;
    canvasButtonDown(state, 1, 128, 128);
    for (auto _ : run) {
        undoCommand(state);
        redoCommand(state);
        benchmark::DoNotOptimize(state.document.canvas.drawnImage().constBits());
    }
}
BENCHMARK(BM_UndoFullCanvas)->Unit(benchmark::kMicrosecond);

// What a thousand everyday steps hold: strokes, lines, boxes and circles of
// the sizes people paint, with a full-canvas Change among every fifty. The
// figure is the counter "bytes"; the time is that of making the steps.
void BM_HistoryOf1000Steps(benchmark::State& run)
{
    qsizetype bytes = 0;
    for (auto _ : run) {
        QuietDialogs dialogs;
        EditorState state(dialogs);
        state.tool.secondaryColour = state.fsPalette.colour(116);
        const auto twoClicks = [&](Tool tool, QPoint from, QPoint to, int button) {
            state.tool.drawTool = tool;
            canvasButtonDown(state, button, from.x(), from.y());
            canvasButtonDown(state, button, to.x(), to.y());
        };
        // A step that happens to change nothing leaves none: go on until
        // there are a thousand.
        for (int i = 0; state.document.history.stepCount() < 1000; ++i) {
            const int button = 1 + i % 2;
            const QPoint at((i * 37) % 200, (i * 53) % 200);
            switch (i % 10) {
            case 0: case 1: case 2: case 3:
                stroke(state, at.y(), button);
                break;
            case 4: case 5:
                twoClicks(Tool::Line, at, at + QPoint(50, 30), button);
                break;
            case 6:
                twoClicks(Tool::Box, at, at + QPoint(40, 30), button);
                break;
            case 7:
                twoClicks(Tool::BoxFill, at, at + QPoint(40, 30), button);
                break;
            case 8:
                twoClicks(Tool::Circle, at + QPoint(25, 25), at + QPoint(45, 25), button);
                break;
            case 9:
                if (i % 50 == 49) {
                    state.tool.drawTool = Tool::Change;
                    canvasButtonDown(state, button, 255, 255);
                } else {
                    twoClicks(Tool::FillCircle, at + QPoint(25, 25), at + QPoint(45, 25), button);
                }
                break;
            }
        }
        bytes = state.document.history.bytes();
    }
    run.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_HistoryOf1000Steps)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
