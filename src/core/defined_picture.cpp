#include "core/defined_picture.h"

#include <algorithm>
#include <array>

namespace {

// Over white, a premultiplied channel gains what the alpha leaves uncovered.
// A malformed picture can hold channels above its alpha; they stop at white.
QRgb premultipliedOnWhite(QRgb premultiplied)
{
    const int uncovered = 255 - qAlpha(premultiplied);
    const auto onWhite = [uncovered](int channel) { return std::min(channel + uncovered, 255); };
    return qRgb(onWhite(qRed(premultiplied)), onWhite(qGreen(premultiplied)), onWhite(qBlue(premultiplied)));
}

QRgb greyLevel(int level)
{
    return qRgb(level, level, level);
}

QImage indexedOnWhite(const QImage& indexed)
{
    std::array<QRgb, 256> colours = indexedColours(indexed);
    for (QRgb& colour : colours)
        colour = premultipliedOnWhite(qPremultiply(colour));
    QImage defined(indexed.size(), QImage::Format_RGB32);
    if (defined.isNull())
        return {};
    const int width = indexed.width();
    for (int y = 0; y < indexed.height(); ++y) {
        const uchar* in = indexed.constScanLine(y);
        auto* out = reinterpret_cast<QRgb*>(defined.scanLine(y));
        for (int x = 0; x < width; ++x)
            out[x] = colours[static_cast<std::size_t>(indexedPixel(in, indexed.format(), x))];
    }
    return defined;
}

bool rgb32AlphaAllSet(const QImage& rgb)
{
    const int width = rgb.width();
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        QRgb all = 0xFF000000u;
        for (int x = 0; x < width; ++x)
            all &= line[x];
        if (all < 0xFF000000u)
            return false;
    }
    return true;
}

} // namespace

std::array<QRgb, 256> indexedColours(const QImage& indexed)
{
    const int greatestValue = indexed.format() == QImage::Format_Indexed8 ? 255 : 1;
    const QList<QRgb> table = indexed.colorTable();
    std::array<QRgb, 256> colours {};
    for (int value = 0; value <= greatestValue; ++value) {
        QRgb& colour = colours[static_cast<std::size_t>(value)];
        if (value < table.size())
            colour = table[value];
        else if (table.isEmpty())
            colour = greyLevel(value * 255 / greatestValue);
        else
            colour = qRgb(0, 0, 0);
    }
    return colours;
}

int indexedPixel(const uchar* line, QImage::Format format, int x)
{
    switch (format) {
    case QImage::Format_Mono:
        return line[x >> 3] >> (7 - (x & 7)) & 1;
    case QImage::Format_MonoLSB:
        return line[x >> 3] >> (x & 7) & 1;
    default:
        return line[x];
    }
}

QImage definedPicture(const QImage& any)
{
    if (any.isNull())
        return {};
    switch (any.format()) {
    case QImage::Format_Indexed8:
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
        return indexedOnWhite(any);
    default:
        break;
    }
    if (!any.hasAlphaChannel()) {
        // Qt carries the unused bits of some formats (RGB30's top two) into
        // the alpha of the converted pixels; an RGB32 pixel is opaque.
        // Most pictures come decoded as RGB32 with every alpha set already:
        // they are looked at, not copied, so a large photo is not held twice.
        QImage defined = any.convertToFormat(QImage::Format_RGB32);
        if (rgb32AlphaAllSet(defined))
            return defined;
        const int width = defined.width();
        for (int y = 0; y < defined.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(defined.scanLine(y));
            for (int x = 0; x < width; ++x)
                line[x] |= 0xFF000000u;
        }
        return defined;
    }
    QImage defined = any.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (defined.isNull())
        return {};
    const int width = defined.width();
    for (int y = 0; y < defined.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(defined.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = premultipliedOnWhite(line[x]);
    }
    // Every pixel is now opaque: the same bytes are an RGB32 picture.
    defined.reinterpretAsFormat(QImage::Format_RGB32);
    return defined;
}
