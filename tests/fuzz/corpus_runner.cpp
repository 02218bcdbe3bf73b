// A main for the fuzz targets without libFuzzer: runs every file named on the
// command line, and every file in every folder named, through the target
// once. Built without sanitizers, it runs under valgrind, which sees reads
// inside Qt that AddressSanitizer cannot; in the test suite it replays the
// corpus, the faults found so far among it.

#include "fuzz_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace {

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
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    LLVMFuzzerInitialize(&argc, &argv);
    int failures = 0;
    int inputs = 0;
    for (int i = 1; i < argc; ++i) {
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
    std::fprintf(stderr, "%d inputs run, %d unreadable\n", inputs, failures);
    return failures == 0 && inputs > 0 ? 0 : 1;
}
