#include "core/defined_picture.h"
#include "core/palette_snap.h"
#include "core/picture_fit.h"
#include "core/picture_intake.h"
#include "files/picture_file.h"
#include "picture_fixtures.h"

#include <QImageWriter>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

void snapBenchmark(benchmark::State& run, SnapMethod method)
{
    const Palette palette;
    const QImage picture = photoLike(256, 256, 7);
    // The palette's lookup is built once, on first use, and kept.
    benchmark::DoNotOptimize(nearestPaletteIndex(palette, 0));
    for (auto _ : run) {
        const QImage snapped = snapToPalette(picture, palette, method);
        benchmark::DoNotOptimize(snapped.constBits());
    }
}

void BM_SnapNearest(benchmark::State& run)
{
    snapBenchmark(run, SnapMethod::Nearest);
}
BENCHMARK(BM_SnapNearest)->Unit(benchmark::kMillisecond);

void BM_SnapDither(benchmark::State& run)
{
    snapBenchmark(run, SnapMethod::Dither);
}
BENCHMARK(BM_SnapDither)->Unit(benchmark::kMillisecond);

// The first use of a palette builds its lookup; this is that cost.
void BM_SnapLookupBuild(benchmark::State& run)
{
    Palette palette;
    auto colours = fsPaletteTable();
    for (auto _ : run) {
        // A different palette each time, so nothing is kept from the last one.
        colours[0] ^= 1;
        palette.assign(colours);
        benchmark::DoNotOptimize(nearestPaletteIndex(palette, 0x123456));
    }
}
BENCHMARK(BM_SnapLookupBuild)->Unit(benchmark::kMillisecond);

// A 4,000 x 3,000 photo from disk to a canvas as Import takes it: read with
// its progress reported (to be fitted: a large JPEG comes reduced),
// stretched smooth to 256 x 256, dithered and laid over the canvas.
// PELMORA_IMPORT_PICTURE names another picture to import instead, so that
// the converter can be timed on the very same file.
void BM_ImportLarge(benchmark::State& run)
{
    const QTemporaryDir folder;
    QString path = qEnvironmentVariable("PELMORA_IMPORT_PICTURE");
    if (path.isEmpty()) {
        path = folder.filePath(QStringLiteral("large.png"));
        if (!QImageWriter(path, "png").write(photoLike(4000, 3000, 7))) {
            run.SkipWithError("the picture could not be written");
            return;
        }
    }
    const Palette palette;
    QImage white(256, 256, QImage::Format_RGB32);
    white.fill(Qt::white);
    const Pixels canvas {white, firstRepeats(white.size())};
    const ImportChoice choice {Framing::Stretch, Fit::Smooth, SnapMethod::Dither, Placement::ReplaceCanvas};
    for (auto _ : run) {
        ReadProgress progress;
        const PictureRead read = readPictureToFitReporting(path, progress);
        const ImportResult imported = importedPicture(read.image, palette, canvas, choice, {});
        benchmark::DoNotOptimize(imported.canvas.colours.constBits());
        if (imported.canvas.size() != QSize(256, 256))
            run.SkipWithError("the picture was not imported");
    }
}
BENCHMARK(BM_ImportLarge)->Unit(benchmark::kMillisecond);

// What the Import dialog makes for each choice once a 4,000 x 3,000 photo is
// read: inside, fill, stretch and own size, replacing and floating.
void BM_ImportPreview(benchmark::State& run)
{
    const QImage photo = photoLike(4000, 3000, 7);
    const Palette palette;
    QImage white(256, 256, QImage::Format_RGB32);
    white.fill(Qt::white);
    const Pixels canvas {white, firstRepeats(white.size())};
    const ImportChoice choice {static_cast<Framing>(run.range(0)), Fit::Smooth, SnapMethod::Dither,
                               static_cast<Placement>(run.range(1))};
    for (auto _ : run) {
        const ImportResult imported = importedPicture(photo, palette, canvas, choice, {});
        benchmark::DoNotOptimize(imported.canvas.colours.constBits());
    }
}
BENCHMARK(BM_ImportPreview)
    ->ArgsProduct({{static_cast<int>(Framing::Inside), static_cast<int>(Framing::Fill),
                    static_cast<int>(Framing::Stretch), static_cast<int>(Framing::OwnSize)},
                   {static_cast<int>(Placement::ReplaceCanvas), static_cast<int>(Placement::Floating)}})
    ->Unit(benchmark::kMillisecond);

} // namespace
