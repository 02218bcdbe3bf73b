/*
 * Shared setup and checks for the fuzz targets. LLVMFuzzerInitialize starts one offscreen Qt
 * application and checks that the scratch folder exists. Inputs are written there with
 * writeScratchFile under names from scratchPath. FuzzEditor builds a document as if just loaded
 * and saved, and DocumentSnapshot records it so sameAs can show that a command left it untouched.
 * The image checks abort through invariantBroken on the first broken rule, and report undefined
 * bytes when running under valgrind.
 */
#include "fuzz_support.h"

#include "files/texture_file.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#if __has_include(<valgrind/memcheck.h>)
#include <valgrind/memcheck.h>
// Under valgrind this reports any byte of the range that is not defined; outside valgrind the
// client request does nothing.
#define PELMORA_CHECK_DEFINED(address, length) VALGRIND_CHECK_MEM_IS_DEFINED(address, length)
#else
// Without the header the arguments are only evaluated, so callers compile the same way either way.
#define PELMORA_CHECK_DEFINED(address, length) ((void)(address), (void)(length))
#endif

namespace {

// Every message but a fatal one is dropped, so runs stay quiet. A fatal one is printed and then
// aborts the process.
void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "Qt fatal: %s\n", qPrintable(message));
        std::abort();
    }
}

QTemporaryDir& scratchFolder()
{
    // Made on first use and kept for the rest of the process, so every input shares one folder.
    static QTemporaryDir folder;
    return folder;
}

// A picture no command makes: a gradient of colours outside the palette.
QImage beforePicture()
{
    QImage picture(300, 200, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x % 251, y % 241, (x * y) % 239));
    return picture;
}

} // namespace

// Fontconfig keeps its configuration for the life of the process, allocated
// where LeakSanitizer cannot see a pointer to it; it is read once, not lost
// per input.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

void invariantBroken(const char* check, const char* file, int line)
{
    std::fprintf(stderr, "\n== Invariant broken at %s:%d: %s\n", file, line, check);
    // Flushed before abort so the message is not lost.
    std::fflush(stderr);
    std::abort();
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Kept for the whole run and never destroyed: Qt's own statics may go
    // before it at exit.
    static QGuiApplication* application = [] {
        // Set before the application is made, so Qt chooses the offscreen platform and needs no
        // display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(quietMessages);
        // QGuiApplication keeps references to argc and argv, so they are statics that outlive it.
        static int argc = 1;
        static char name[] = "pelmora-fuzz";
        static char* argv[] = {name, nullptr};
        return new QGuiApplication(argc, argv);
    }();
    Q_UNUSED(application);
    FUZZ_CHECK(scratchFolder().isValid());
    return 0;
}

QString scratchPath(const QString& name) { return scratchFolder().filePath(name); }

void writeScratchFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Truncating keeps the bytes of a longer earlier input from trailing this one.
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes) == bytes.size());
}

SplitInput splitInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return {};
    // The first byte becomes the choice and the rest the file: bytes 7, 'a', 'b' give choice 7 and
    // "ab". An empty input gives the default SplitInput.
    return {data[0], QByteArray(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1))};
}

FuzzEditor::FuzzEditor()
{
    Document& document = state.document;
    document.currentPath = scratchPath(QStringLiteral("before.oaf"));
    document.currentTitle = QStringLiteral("before.oaf");
    state.view.caption = loadedCaption(document.currentTitle);
    // Built once and reused, since every input starts from the same picture.
    static const QImage picture = beforePicture();
    document.canvas.setBackground(picture);
    document.canvas.line(10, 250, 250, 10, 0x123456);
    document.canvas.filledBox(40, 40, 60, 60, 0x654321);
    // As the user saved it: no command asks about unsaved work first.
    document.history.restart();
}

// copy() gives the snapshot its own pixels, so later edits to the canvas cannot reach it.
DocumentSnapshot::DocumentSnapshot(const EditorState& state)
    : drawn(state.document.canvas.drawnImage().copy())
    , background(state.document.canvas.background().copy())
    , path(state.document.currentPath)
    , title(state.document.currentTitle)
    , caption(state.view.caption)
{
}

bool DocumentSnapshot::sameAs(const EditorState& state) const
{
    return state.document.canvas.drawnImage() == drawn && state.document.canvas.background() == background
        && state.document.currentPath == path && state.document.currentTitle == title && state.view.caption == caption;
}

void checkDefinedAndOpaque(const QImage& rgb32)
{
    FUZZ_CHECK(rgb32.format() == QImage::Format_RGB32);
    for (int y = 0; y < rgb32.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb32.constScanLine(y));
        PELMORA_CHECK_DEFINED(line, sizeof(QRgb) * static_cast<std::size_t>(rgb32.width()));
        for (int x = 0; x < rgb32.width(); ++x)
            FUZZ_CHECK(qAlpha(line[x]) == 255);
    }
}

void checkCanvasShows(const Surface& canvas, const QImage& picture)
{
    checkDefinedAndOpaque(picture);
    const QImage& drawn = canvas.drawnImage();
    const QImage& background = canvas.background();
    checkDefinedAndOpaque(drawn);
    checkDefinedAndOpaque(background);
    // The background must equal the picture byte for byte. The drawn image must show the picture
    // where the picture covers it and the back colour everywhere else.
    FUZZ_CHECK(background.size() == picture.size());
    const auto lineBytes = sizeof(QRgb) * static_cast<std::size_t>(picture.width());
    for (int y = 0; y < picture.height(); ++y)
        FUZZ_CHECK(std::memcmp(background.constScanLine(y), picture.constScanLine(y), lineBytes) == 0);
    const QRgb back = toRgb(canvas.backColour());
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const bool onPicture = x < picture.width() && y < picture.height();
            FUZZ_CHECK(drawn.pixel(x, y) == (onPicture ? picture.pixel(x, y) : back));
        }
    }
}
