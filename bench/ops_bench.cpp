/*
 * Times transformation-menu items on a canvas of many colours. Each benchmark names an item by its
 * code, and runTransform finds that item among the submenus and applies it over and over to the
 * same editor state.
 */
#include "quiet_dialogs.h"
#include "ops/quadrants.h"

#include <benchmark/benchmark.h>

namespace {

void runTransform(benchmark::State& run, const char* code)
{
    QuietDialogs dialogs;
    EditorState state(dialogs);
    Surface& canvas = state.document.canvas;
    // Red comes from x, green from y and blue from x XOR y, so pixel (3, 5) gets 0x030506.
    for (int y = 0; y < canvasSize; ++y)
        for (int x = 0; x < canvasSize; ++x)
            canvas.setPixel(x, y, x << 16 | y << 8 | (x ^ y));
    const QString wanted = QString::fromLatin1(code);
    for (const TransformSubmenu& submenu : transformMenu())
        for (const TransformItem& item : submenu.items)
            if (item.code == wanted) {
                for (auto _ : run) {
                    item.apply(state);
                    benchmark::DoNotOptimize(canvas.drawnImage().constBits());
                }
                return;
            }
    // Reached only when no item in any submenu has the code.
    run.SkipWithError("no such transformation");
}

void BM_Shift(benchmark::State& run) { runTransform(run, "tltr"); }
BENCHMARK(BM_Shift)->Unit(benchmark::kMicrosecond);

void BM_Switch(benchmark::State& run) { runTransform(run, "toprow"); }
BENCHMARK(BM_Switch)->Unit(benchmark::kMicrosecond);

void BM_Flip(benchmark::State& run) { runTransform(run, "tlh"); }
BENCHMARK(BM_Flip)->Unit(benchmark::kMicrosecond);

} // namespace
