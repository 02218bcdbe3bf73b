// A main for the fuzz targets without libFuzzer: runs every file named on the
// command line, and every file in every folder named, through the target
// once. With --seeds first, the files are the seed corpus, and every seed
// not named as a fault or a refusal must be taken in. Built without sanitizers, it runs under valgrind, which sees reads
// inside Qt that AddressSanitizer cannot; in the test suite it replays the
// corpus, the faults found so far among it.

#include "fuzz_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <cstring>

namespace {

bool seeds = false;

bool expectedToBeTaken(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    return !name.startsWith(QLatin1String("fault-")) && !name.startsWith(QLatin1String("refused-"));
}

int runFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return 1;
    }
    const QByteArray bytes = file.readAll();
    std::fprintf(stderr, "%s\n", qPrintable(path));
    LLVMFuzzerTestOneInput(
        reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size()));
    if (takeOutcome() == InputOutcome::Refused && seeds && expectedToBeTaken(path)) {
        std::fprintf(stderr, "\n== Invariant broken: the valid seed %s was refused\n", qPrintable(path));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    LLVMFuzzerInitialize(&argc, &argv);
    int failures = 0;
    int inputs = 0;
    int first = 1;
    if (argc > 1 && std::strcmp(argv[1], "--seeds") == 0) {
        seeds = true;
        ++first;
    }
    for (int i = first; i < argc; ++i) {
        const QString named = QString::fromLocal8Bit(argv[i]);
        if (!QFileInfo(named).isDir()) {
            failures += runFile(named);
            ++inputs;
            continue;
        }
        const QDir folder(named);
        for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
            failures += runFile(folder.filePath(name));
            ++inputs;
        }
    }
    std::fprintf(stderr, "%d inputs run, %d unreadable or refused\n", inputs, failures);
    return failures == 0 && inputs > 0 ? 0 : 1;
}
