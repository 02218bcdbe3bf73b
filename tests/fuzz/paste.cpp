// Paste with arbitrary data on the clipboard under a type the input's first
// byte chooses: an encoded picture under any image type, a picture Qt holds
// (built from the input's bytes in any of Qt's pixel formats, with a colour
// table of any length or none), or something that is no picture. A picture
// that is pasted is shown whole at the canvas's top-left corner;
// one that is refused leaves the document as it was with one message; no
// picture changes nothing and says nothing. A pasted picture comes in
// snapped to the palette.

#include "fuzz_support.h"

#include "core/defined_picture.h"
#include "core/picture_intake.h"
#include "files/picture_file.h"
#include "ops/clipboard.h"
#include "picture_checks.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

const char* const types[] = {"image/png", "image/bmp", "image/x-bmp", "image/x-MS-bmp", "image/gif", "image/jpeg",
    "image/webp", "application/x-qt-image", "text/plain"};
constexpr int heldPicture = 7;
constexpr int noPicture = 8;

// Takes bytes off the front of the input, zeros once it runs out.
class ByteReader {
public:
    explicit ByteReader(const QByteArray& bytes)
        : m_bytes(bytes)
    {
    }
    int next() { return m_at < m_bytes.size() ? static_cast<unsigned char>(m_bytes[m_at++]) : 0; }
    void fill(uchar* to, qsizetype count)
    {
        const qsizetype taken = std::min(count, m_bytes.size() - m_at);
        std::memcpy(to, m_bytes.constData() + m_at, static_cast<std::size_t>(taken));
        std::memset(to + taken, 0, static_cast<std::size_t>(count - taken));
        m_at += taken;
    }

private:
    const QByteArray& m_bytes;
    qsizetype m_at = 0;
};

// A picture as another part of a program could hand Qt one: format, size and
// colour table from the input, then every pixel byte.
QImage heldImage(const QByteArray& bytes)
{
    ByteReader input(bytes);
    const auto format = static_cast<QImage::Format>(1 + input.next() % (QImage::NImageFormats - 1));
    const int width = 1 + input.next();
    const int height = 1 + input.next();
    QImage picture(width, height, format);
    if (picture.isNull())
        return {};
    const int colours = input.next();
    if (format == QImage::Format_Indexed8 || format == QImage::Format_Mono || format == QImage::Format_MonoLSB) {
        QList<QRgb> table(colours);
        for (QRgb& colour : table) {
            const int alpha = input.next();
            const int red = input.next();
            const int green = input.next();
            colour = qRgba(red, green, input.next(), alpha);
        }
        picture.setColorTable(table);
    }
    for (int y = 0; y < height; ++y)
        input.fill(picture.scanLine(y), picture.bytesPerLine());
    return picture;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const SplitInput input = splitInput(data, size);
    const int type = input.choice % static_cast<int>(std::size(types));
    auto* offered = new QMimeData;
    QImage held;
    if (type == heldPicture) {
        held = heldImage(input.rest);
        offered->setImageData(held);
    } else {
        offered->setData(QLatin1String(types[type]), input.rest);
    }
    QGuiApplication::clipboard()->setMimeData(offered);

    FuzzEditor editor;
    EditorState& state = editor.state;
    const DocumentSnapshot before(state);
    pasteCommand(state);

    // What the same data gives when decoded apart from the command.
    const PictureRead expected = type == noPicture ? PictureRead {}
        : type == heldPicture                      ? PictureRead {held, 0, {}}
                                                   : decodePicture(input.rest);
    noteOutcome(expected.error != 0 ? InputOutcome::Refused
                : expected.image.isNull() ? InputOutcome::Ignored
                                          : InputOutcome::Taken);
    if (expected.error != 0 || expected.image.isNull()) {
        FUZZ_CHECK(editor.dialogs.titles.size() == (expected.error != 0 ? 1u : 0u));
        FUZZ_CHECK(before.sameAs(state));
    } else {
        FUZZ_CHECK(editor.dialogs.titles.empty());
        FUZZ_CHECK(state.document.currentPath == before.path && state.view.caption == before.caption);
        // A picture Qt holds is made defined before it comes in, as the
        // command does; encoded ones come in as decoded.
        const QImage decoded = type == heldPicture ? definedPicture(expected.image) : expected.image;
        checkCanvasShows(state.document.canvas,
                         intakeImage(decoded, state.fsPalette, {Fit::None, SnapMethod::Nearest}));
        checkPaletteColours(state.document.canvas.drawnImage(), state.fsPalette);
    }
    QGuiApplication::clipboard()->clear();
    return 0;
}
