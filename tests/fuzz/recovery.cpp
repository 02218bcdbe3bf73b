// A recovery file of arbitrary bytes left by an editor that is gone, offered
// at the next start and restored. Whatever the bytes: the work is restored
// exactly as the file holds it (canvas pixels opaque), or the file is kept
// (in place or moved aside, byte for byte) and the user told, with the
// document left as it was. Never garbage on the canvas, never a file lost
// without a word.

#include "fuzz_support.h"

#include "files/recovery_file.h"
#include "files/recovery_offer.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace {

// Restores whatever is offered, and notes what was said.
class RestoringDialogs : public FuzzDialogs {
public:
    int questions = 0;

protected:
    int showQuestion(const QString&, const QString&, const QStringList&) override
    {
        ++questions;
        return 0; // Restore
    }
};

// Every recovery file of this run's folders, with its bytes.
std::vector<QByteArray> keptFiles()
{
    std::vector<QByteArray> kept;
    for (const QString& folder : recoveryFolders()) {
        QDirIterator files(folder, {QStringLiteral("*.recovery")}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            FUZZ_CHECK(file.open(QIODevice::ReadOnly));
            kept.push_back(file.readAll());
        }
    }
    return kept;
}

void startClean()
{
    // The data, runtime and temporary folders of this run alone.
    static const bool placed = [] {
        qputenv("XDG_DATA_HOME", QFile::encodeName(scratchPath(QStringLiteral("data"))));
        QDir().mkpath(scratchPath(QStringLiteral("runtime")));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(scratchPath(QStringLiteral("runtime"))));
        QDir().mkpath(scratchPath(QStringLiteral("temporary")));
        qputenv("TMPDIR", QFile::encodeName(scratchPath(QStringLiteral("temporary"))));
        return true;
    }();
    Q_UNUSED(placed);
    for (const QString& folder : recoveryFolders())
        QDir(folder).removeRecursively();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    startClean();
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    FUZZ_CHECK(QDir().mkpath(recoveryFolder()));
    writeScratchFile(recoveryFolder() + QStringLiteral("/gone.recovery"), bytes);

    RestoringDialogs dialogs;
    EditorState state(dialogs);
    state.document.canvas.filledBox(0, 0, 255, 255, 0x123456);
    state.document.history.restart();
    const DocumentSnapshot before(state);
    const RecoveryReading reading = readRecovery(bytes);
    const bool restored = offerRecovery(state);

    FUZZ_CHECK(restored == reading.work.has_value());
    if (!restored) {
        noteOutcome(InputOutcome::Refused);
        FUZZ_CHECK(dialogs.questions == 0);
        FUZZ_CHECK(dialogs.titles.size() == 1);
        FUZZ_CHECK(before.sameAs(state));
        const std::vector<QByteArray> kept = keptFiles();
        FUZZ_CHECK(kept.size() == 1 && kept[0] == bytes);
        return 0;
    }
    noteOutcome(InputOutcome::Taken);
    const RecoveredWork& work = *reading.work;
    FUZZ_CHECK(dialogs.questions == 1);
    FUZZ_CHECK(dialogs.titles.empty());
    checkDefinedAndOpaque(work.canvas.colours);
    FUZZ_CHECK(work.canvas.size() == QSize(canvasSize, canvasSize));
    const QImage& drawn = state.document.canvas.drawnImage();
    checkDefinedAndOpaque(drawn);
    FUZZ_CHECK(drawn == work.canvas.colours);
    // No repeats and a plane of first entries are the same canvas.
    const auto repeatsOf = [](const QImage& plane) { return plane.isNull() ? firstRepeats(QSize(canvasSize, canvasSize)) : plane; };
    FUZZ_CHECK(repeatsOf(state.document.canvas.repeats()) == repeatsOf(work.canvas.repeats));
    for (int y = 0; y < canvasSize; ++y)
        for (int x = 0; x < canvasSize; ++x)
            FUZZ_CHECK(work.canvas.repeat(x, y) <= maxRepeat);
    FUZZ_CHECK(state.document.canvas.background() == work.background.colours);
    FUZZ_CHECK(work.background.isNull() || work.background.colours.format() == QImage::Format_RGB32);
    if (!work.background.isNull())
        checkDefinedAndOpaque(work.background.colours);
    FUZZ_CHECK(state.document.currentPath == work.path && state.view.caption == work.caption);
    FUZZ_CHECK(state.document.history.isModified());
    FUZZ_CHECK(keptFiles().empty());
    return 0;
}
