#include "core/texture_codec.h"

#include "core/texture_bytes.h"

namespace {

void report(const ProgressCallback& progress, int rows)
{
    if (progress)
        progress(rows);
}

} // namespace

DecodedTexture decodeTexture(const QByteArray& bytes, const Palette& palette, const ProgressCallback& progress)
{
    Q_ASSERT(bytes.size() >= textureBytes);
    // What each of the 256 byte values shows, looked up once: the colour,
    // with the byte's repeat in the alpha byte's low bits and whether it is a
    // scenery byte in its top bit, so that one look-up serves all three.
    constexpr QRgb sceneryBit = 0x80000000u;
    std::array<QRgb, 256> shown {};
    for (int byte = 0; byte < 256; ++byte) {
        const DecodedByte decodedByte = decodeTextureByte(static_cast<uchar>(byte));
        const Colour ink = palette.ink(decodedByte.index);
        shown[static_cast<std::size_t>(byte)] = (toRgb(ink) & 0xFFFFFFu) | QRgb(repeatOf(ink)) << 24
            | (decodedByte.scenery ? sceneryBit : 0u);
    }
    DecodedTexture decoded {QImage(canvasSize, canvasSize, QImage::Format_RGB32),
                            QImage(canvasSize, canvasSize, QImage::Format_Grayscale8), false};
    QImage& picture = decoded.picture;
    const auto* file = reinterpret_cast<const unsigned char*>(bytes.constData());
    // File rows are canvas columns, and a file row's neighbouring bytes are
    // neighbouring canvas rows. The picture is made a band of eight canvas
    // rows at a time: for each column, eight bytes that lie side by side in
    // the file go down the band, which reads the file in short runs and
    // writes eight rows in order.
    constexpr int band = 8; // divides 128: a band never spans the canvas's two halves
    QRgb seen = 0;
    for (int top = 0; top < canvasSize; top += band) {
        std::array<QRgb*, band> lines {};
        std::array<uchar*, band> repeats {};
        for (int k = 0; k < band; ++k) {
            lines[static_cast<std::size_t>(k)] = reinterpret_cast<QRgb*>(picture.scanLine(top + k));
            repeats[static_cast<std::size_t>(k)] = decoded.repeats.scanLine(top + k);
        }
        for (int x = 0; x < canvasSize; ++x) {
            // Going down the canvas goes back along the file row.
            const FilePosition at = canvasToFilePosition(x, top);
            const unsigned char* const bytesDown = file + at.r * canvasSize + at.c;
            for (int k = 0; k < band; ++k) {
                const QRgb entry = shown[bytesDown[-k]];
                lines[static_cast<std::size_t>(k)][x] = entry | 0xFF000000u;
                repeats[static_cast<std::size_t>(k)][x] = static_cast<uchar>(entry >> 24 & 0x7F);
                seen |= entry;
            }
        }
        for (int k = 0; k < band; ++k)
            report(progress, top + k + 1);
    }
    if ((seen & 0x7F000000u) == 0)
        decoded.repeats = QImage();
    decoded.sceneryColoursSeen = (seen & sceneryBit) != 0;
    return decoded;
}

namespace {

// The conversion pass: every pixel looked up, in file order. With repeats,
// each pixel's goes into the alpha byte, which RGB32 holds at 255, so that
// one comparison tells a new colour or a new repeat.
template <bool withRepeats>
bool lookUpIndices(const QImage& rgb, const QImage& repeats, const Palette& palette, unsigned char* index,
                   const ProgressCallback& progress)
{
    const uchar* const bits = rgb.constBits();
    const auto bytesPerLine = rgb.bytesPerLine();
    const uchar* const repeatBits = withRepeats ? repeats.constBits() : nullptr;
    const auto repeatsPerLine = repeats.bytesPerLine();
    bool outsideColoursSeen = false;
    QRgb previous = 0; // never an RGB32 pixel, whose alpha is always 255, nor one of repeat 255
    unsigned char previousIndex = 0;
    for (int r = 0; r < canvasSize; ++r) {
        for (int c = 0; c < canvasSize; ++c) {
            const QPoint at = filePositionToCanvas(r, c);
            QRgb pixel = reinterpret_cast<const QRgb*>(bits + at.y() * bytesPerLine)[at.x()];
            if constexpr (withRepeats)
                pixel ^= QRgb(repeatBits[at.y() * repeatsPerLine + at.x()]) << 24;
            // Textures are painted in areas of one colour: the last answer
            // is kept for the next pixel of the same colour.
            if (pixel != previous) {
                previous = pixel;
                const int repeat = withRepeats ? 255 - qAlpha(pixel) : 0;
                const std::optional<int> found = palette.findIndex(withRepeat(fromRgb(pixel), repeat));
                outsideColoursSeen |= !found.has_value();
                previousIndex = static_cast<unsigned char>(found.value_or(whiteIndex));
            }
            *index++ = previousIndex;
        }
        report(progress, r + 1);
    }
    return outsideColoursSeen;
}

} // namespace

EncodedTexture encodeTexture(const QImage& picture, const Palette& palette, const ProgressCallback& progress,
                             const QImage& repeats)
{
    Q_ASSERT(picture.size() == QSize(canvasSize, canvasSize));
    Q_ASSERT(repeats.isNull() || repeats.size() == picture.size());
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    EncodedTexture encoded {QByteArray(textureBytes, Qt::Uninitialized), false};
    // The conversion pass looks every pixel up; the output pass hands the
    // indices over in file order.
    std::array<unsigned char, textureBytes> indices;
    encoded.outsideColoursSeen = repeats.isNull()
        ? lookUpIndices<false>(rgb, repeats, palette, indices.data(), progress)
        : lookUpIndices<true>(rgb, repeats, palette, indices.data(), progress);
    char* out = encoded.bytes.data();
    for (int r = 0; r < canvasSize; ++r) {
        out = std::copy_n(reinterpret_cast<const char*>(indices.data()) + r * canvasSize, canvasSize, out);
        report(progress, r + 1);
    }
    return encoded;
}

QImage decodeTextureIndices(const QByteArray& bytes, const Palette& palette)
{
    Q_ASSERT(bytes.size() >= textureBytes);
    QImage indices(canvasSize, canvasSize, QImage::Format_Indexed8);
    indices.setColorTable(colourTable(palette));
    // The pixels are reached through one pointer taken once: scanLine()
    // checks whether the picture is shared on every call.
    textureToCanvasIndices(reinterpret_cast<const unsigned char*>(bytes.constData()), indices.bits(),
                           indices.bytesPerLine());
    return indices;
}

QByteArray encodeTextureIndices(const QImage& indices)
{
    Q_ASSERT(indices.format() == QImage::Format_Indexed8 && indices.size() == QSize(canvasSize, canvasSize));
    QByteArray bytes(textureBytes, Qt::Uninitialized);
    canvasIndicesToTexture(indices.constBits(), indices.bytesPerLine(),
                           reinterpret_cast<unsigned char*>(bytes.data()));
    return bytes;
}
