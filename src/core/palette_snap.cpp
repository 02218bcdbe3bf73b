/*
 * Wraps the Qt-free snapping of snap_indices.h for QImages: pictures become PixelRows views over
 * their own memory, snapping fills an Indexed8 image whose table is the palette, and snapToPalette
 * expands that back to RGB32.
 */
#include "core/palette_snap.h"

#include "core/defined_picture.h"
#include "core/snap_indices.h"

PixelRows pixelRows(const QImage& rgb32)
{
    // The stride is counted in 32-bit pixels, so any row padding is stepped over.
    return {reinterpret_cast<const std::uint32_t*>(rgb32.constBits()), rgb32.width(), rgb32.height(),
            rgb32.bytesPerLine() / 4};
}

int nearestPaletteIndex(const Palette& palette, Colour colour)
{
    return nearestIndex(palette.colours(), colour);
}

QImage snapToPaletteIndices(const QImage& picture, const Palette& palette, SnapMethod method)
{
    const QImage source = picture.format() == QImage::Format_RGB32 ? picture : definedPicture(picture);
    if (source.isNull())
        return {};
    QImage indices(source.size(), QImage::Format_Indexed8);
    // Allocation can fail for a large picture; a null image is returned then.
    if (indices.isNull())
        return {};
    indices.setColorTable(colourTable(palette));
    // Writes one byte per pixel with rows bytesPerLine apart, since Indexed8 rows may be padded.
    snapToIndices(pixelRows(source), palette.colours(), method, indices.bits(), indices.bytesPerLine());
    return indices;
}

QImage snapToPalette(const QImage& picture, const Palette& palette, SnapMethod method)
{
    const QImage indices = snapToPaletteIndices(picture, palette, method);
    if (indices.isNull())
        return {};
    QImage snapped(indices.size(), QImage::Format_RGB32);
    if (snapped.isNull())
        return {};
    const QList<QRgb> table = indices.colorTable();
    const int width = indices.width();
    for (int y = 0; y < indices.height(); ++y) {
        const uchar* in = indices.constScanLine(y);
        auto* out = reinterpret_cast<QRgb*>(snapped.scanLine(y));
        for (int x = 0; x < width; ++x)
            out[x] = table[in[x]];
    }
    return snapped;
}
