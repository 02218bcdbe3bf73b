#include "core/texture_codec.h"

namespace {

void report(const ProgressCallback& progress, int rows)
{
    if (progress)
        progress(rows);
}

QList<QRgb> colourTable(const Palette& palette)
{
    QList<QRgb> table;
    table.reserve(paletteSize);
    for (int index = 0; index < paletteSize; ++index)
        table.append(toRgb(palette.colour(index)));
    return table;
}

} // namespace

DecodedTexture decodeTexture(const QByteArray& bytes, const Palette& palette, const ProgressCallback& progress)
{
    Q_ASSERT(bytes.size() >= textureBytes);
    DecodedTexture decoded {QImage(canvasSize, canvasSize, QImage::Format_RGB32), false};
    QImage& picture = decoded.picture;
    const auto bytesPerLine = picture.bytesPerLine();
    uchar* const bits = picture.bits();
    const auto* next = reinterpret_cast<const unsigned char*>(bytes.constData());
    for (int r = 0; r < canvasSize; ++r) {
        for (int c = 0; c < canvasSize; ++c) {
            const DecodedByte byte = decodeTextureByte(*next++);
            decoded.sceneryColoursSeen |= byte.scenery;
            const QPoint at = filePositionToCanvas(r, c);
            reinterpret_cast<QRgb*>(bits + at.y() * bytesPerLine)[at.x()] = toRgb(palette.colour(byte.index));
        }
        report(progress, r + 1);
    }
    return decoded;
}

EncodedTexture encodeTexture(const QImage& picture, const Palette& palette, const ProgressCallback& progress)
{
    Q_ASSERT(picture.size() == QSize(canvasSize, canvasSize));
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    EncodedTexture encoded {QByteArray(textureBytes, Qt::Uninitialized), false};
    // The conversion pass looks every pixel up; the output pass hands the
    // indices over in file order.
    std::array<unsigned char, textureBytes> indices {};
    auto* index = indices.data();
    for (int r = 0; r < canvasSize; ++r) {
        for (int c = 0; c < canvasSize; ++c) {
            const QPoint at = filePositionToCanvas(r, c);
            const QRgb pixel = reinterpret_cast<const QRgb*>(rgb.constScanLine(at.y()))[at.x()];
            const std::optional<int> found = palette.findIndex(fromRgb(pixel));
            encoded.outsideColoursSeen |= !found.has_value();
            *index++ = static_cast<unsigned char>(found.value_or(whiteIndex));
        }
        report(progress, r + 1);
    }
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
    const auto* next = reinterpret_cast<const unsigned char*>(bytes.constData());
    for (int r = 0; r < canvasSize; ++r) {
        for (int c = 0; c < canvasSize; ++c) {
            const QPoint at = filePositionToCanvas(r, c);
            const unsigned char byte = *next++;
            indices.scanLine(at.y())[at.x()] = static_cast<uchar>(byte < paletteSize ? byte : whiteIndex);
        }
    }
    return indices;
}

QByteArray encodeTextureIndices(const QImage& indices)
{
    Q_ASSERT(indices.format() == QImage::Format_Indexed8 && indices.size() == QSize(canvasSize, canvasSize));
    QByteArray bytes(textureBytes, Qt::Uninitialized);
    char* out = bytes.data();
    for (int r = 0; r < canvasSize; ++r) {
        for (int c = 0; c < canvasSize; ++c) {
            const QPoint at = filePositionToCanvas(r, c);
            *out++ = static_cast<char>(indices.constScanLine(at.y())[at.x()]);
        }
    }
    return bytes;
}
