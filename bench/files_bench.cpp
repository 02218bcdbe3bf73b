#include "surface_painting.h"
#include "quiet_dialogs.h"
#include "core/texture_codec.h"
#include "files/open_command.h"
#include "files/save_command.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BM_OpenFile(benchmark::State& run)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bench.r8"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    QByteArray bytes(textureBytes, Qt::Uninitialized);
    for (int i = 0; i < textureBytes; ++i)
        bytes[i] = static_cast<char>(i % 128);
    file.write(bytes);
    file.close();

    QuietDialogs dialogs(path);
    EditorState state(dialogs);
    for (auto _ : run) {
        openCommand(state);
        benchmark::DoNotOptimize(state.document.canvas.drawnImage().constBits());
    }
    if (state.view.caption != QStringLiteral("Pelmora Lite - bench.r8"))
        run.SkipWithError("the texture did not load");
}
BENCHMARK(BM_OpenFile)->Unit(benchmark::kMicrosecond);

// Saves the worst case for the palette scan: every pixel is the last
// distinct entry.
void saveInto(benchmark::State& run, const QTemporaryDir& folder)
{
    QuietDialogs dialogs(folder.filePath(QStringLiteral("bench.r8")));
    EditorState state(dialogs);
    fillSurface(state.document.canvas, toRgb(state.fsPalette.colour(121)));
    for (auto _ : run) {
        if (saveCommand(state) != SaveOutcome::Saved)
            run.SkipWithError("the texture was not saved");
    }
}

// Each save ends with QSaveFile flushing the file to the disk before the
// rename, which on a real disk costs milliseconds of waiting for the device
// and says nothing about the command. BM_SaveFile therefore saves into a
// folder in memory where the system has one; BM_SaveFileToDisk shows the
// whole cost in the ordinary temporary folder.
void BM_SaveFile(benchmark::State& run)
{
    const QString memoryFolder = QStringLiteral("/dev/shm");
    const QTemporaryDir folder = QFileInfo(memoryFolder).isWritable()
        ? QTemporaryDir(memoryFolder + QStringLiteral("/pelmora-bench-XXXXXX"))
        : QTemporaryDir();
    saveInto(run, folder);
}
BENCHMARK(BM_SaveFile)->Unit(benchmark::kMicrosecond);

void BM_SaveFileToDisk(benchmark::State& run)
{
    const QTemporaryDir folder;
    saveInto(run, folder);
}
BENCHMARK(BM_SaveFileToDisk)->Unit(benchmark::kMicrosecond);

} // namespace
