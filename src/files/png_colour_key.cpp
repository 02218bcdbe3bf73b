/*
 * Walks a PNG's chunks from the signature up to the first image data, looking for a 16-bit RGB
 * header followed by a tRNS chunk, and cuts that chunk out of the bytes; after Qt decodes the
 * rest, clearColourKey clears the alpha of each pixel of the key's colour.
 */
#include "files/png_colour_key.h"

#include <QRgba64>
#include <QtEndian>

namespace {

constexpr qsizetype signatureBytes = 8;
constexpr qsizetype chunkFrameBytes = 12; // length, type, then the CRC after the data

bool isPng(const QByteArray& bytes)
{
    static const QByteArray signature("\x89PNG\r\n\x1a\n", signatureBytes);
    return bytes.startsWith(signature);
}

} // namespace

std::optional<PngColourKey> takeDeepRgbColourKey(QByteArray& png)
{
    if (!isPng(png))
        return std::nullopt;
    constexpr int deep = 16;
    constexpr int rgb = 2;
    std::optional<PngColourKey> key;
    bool deepRgb = false;
    qsizetype at = signatureBytes;
    // The tRNS chunk comes after IHDR and before the first IDAT; a file that
    // breaks off in between is left to Qt to refuse.
    while (at + chunkFrameBytes <= png.size()) {
        const quint32 length = qFromBigEndian<quint32>(png.constData() + at);
        const QByteArrayView type(png.constData() + at + 4, 4);
        // A chunk whose stated length runs past the bytes left ends the walk; comparing against
        // the size less the frame keeps the sum from overflowing.
        if (length > static_cast<quint32>(png.size() - at - chunkFrameBytes))
            break;
        const char* data = png.constData() + at + 8;
        const qsizetype whole = chunkFrameBytes + static_cast<qsizetype>(length);
        if (type == "IHDR") {
            if (length < 10)
                break;
            // In the IHDR data, byte 8 is the bit depth and byte 9 the colour type: 16 and 2 for
            // 16-bit RGB.
            deepRgb = static_cast<uchar>(data[8]) == deep && static_cast<uchar>(data[9]) == rgb;
            if (!deepRgb)
                break;
        } else if (type == "IDAT" || type == "IEND" || !deepRgb) {
            break;
        } else if (type == "tRNS" && length == 6) {
            key = PngColourKey {qFromBigEndian<quint16>(data), qFromBigEndian<quint16>(data + 2),
                                qFromBigEndian<quint16>(data + 4)};
            // Only this chunk's length, type, data and CRC go; the rest of the file stays as it
            // was.
            png.remove(at, whole);
            break;
        }
        at += whole;
    }
    return key;
}

void clearColourKey(QImage& picture, PngColourKey key)
{
    picture.convertTo(QImage::Format_RGBA64);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgba64*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (line[x].red() == key.red && line[x].green() == key.green && line[x].blue() == key.blue)
                line[x].setAlpha(0);
        }
    }
}
