/*
 * Turns any picture into the floating picture in two passes. straightColours first brings the
 * picture to ARGB32, reading an indexed picture through its own table. floatingPicture then snaps
 * the colours with every alpha forced to full, and builds the result from the snapped colours and
 * the original alpha: each pixel is either opaque or fully transparent.
 */
#include "core/floating_picture.h"

#include "core/defined_picture.h"

namespace {

bool isIndexedFormat(QImage::Format format)
{
    return format == QImage::Format_Indexed8 || format == QImage::Format_Mono || format == QImage::Format_MonoLSB;
}

} // namespace

QImage straightColours(const QImage& picture)
{
    if (!isIndexedFormat(picture.format()))
        return picture.convertToFormat(QImage::Format_ARGB32);
    QImage straight(picture.size(), QImage::Format_ARGB32);
    // A null image means the copy could not be allocated; an empty result lets the caller see
    // that.
    if (straight.isNull())
        return {};
    const std::array<QRgb, 256> colours = indexedColours(picture);
    for (int y = 0; y < picture.height(); ++y) {
        const uchar* from = picture.constScanLine(y);
        auto* to = reinterpret_cast<QRgb*>(straight.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            to[x] = colours[static_cast<std::size_t>(indexedPixel(from, picture.format(), x))];
    }
    return straight;
}

QImage floatingPicture(const QImage& picture, const Palette& palette, SnapMethod method)
{
    if (picture.isNull())
        return {};
    const QImage straight = straightColours(picture);
    QImage opaque(straight.size(), QImage::Format_RGB32);
    if (opaque.isNull())
        return {};
    for (int y = 0; y < straight.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(straight.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(opaque.scanLine(y));
        for (int x = 0; x < straight.width(); ++x)
            to[x] = from[x] | 0xFF000000u;
    }
    const QImage snapped = snapToPalette(opaque, palette, method);
    QImage floating(straight.size(), QImage::Format_ARGB32);
    // Either allocation failing gives an empty picture rather than a partial one.
    if (snapped.isNull() || floating.isNull())
        return {};
    for (int y = 0; y < straight.height(); ++y) {
        const auto* alpha = reinterpret_cast<const QRgb*>(straight.constScanLine(y));
        const auto* colour = reinterpret_cast<const QRgb*>(snapped.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(floating.scanLine(y));
        for (int x = 0; x < straight.width(); ++x)
            to[x] = qAlpha(alpha[x]) >= 128 ? (colour[x] | 0xFF000000u) : 0u;
    }
    return floating;
}
