/*
 * Merges matched indices with a base texture pixel by pixel, keeping the base's index wherever the
 * pixel's colour equals the colour that index shows. Colours come from the RGB32 picture, or from
 * the matched indices looked up in the palette when it is null.
 */
#include "core/base_indices.h"

#include "core/texture_geometry.h"

#include <array>

BaseMerge keepBaseIndices(
    const QImage& matched, const QImage& colours, const QImage& base, const Palette& palette)
{
    const QSize canvas(canvasSize, canvasSize);
    Q_ASSERT(base.format() == QImage::Format_Indexed8 && base.size() == canvas);
    if (matched.isNull())
        return {};
    Q_ASSERT(matched.format() == QImage::Format_Indexed8 && matched.size() == canvas);
    Q_ASSERT(colours.isNull() || (colours.format() == QImage::Format_RGB32 && colours.size() == canvas));
    // Covers all 256 byte values: indices at or above paletteSize map to noColour, so such a base
    // pixel never matches and counts as changed.
    std::array<Colour, 256> entry {};
    entry.fill(noColour);
    for (int index = 0; index < paletteSize; ++index)
        entry[static_cast<std::size_t>(index)] = palette.colour(index);

    BaseMerge merge {matched.copy(), 0, 0, 0};
    // The copy can fail for lack of memory; the null result tells the caller so.
    if (merge.indices.isNull())
        return {};
    for (int y = 0; y < canvasSize; ++y) {
        const uchar* own = matched.constScanLine(y);
        const auto* colourLine
            = colours.isNull() ? nullptr : reinterpret_cast<const QRgb*>(colours.constScanLine(y));
        const uchar* was = base.constScanLine(y);
        uchar* out = merge.indices.scanLine(y);
        for (int x = 0; x < canvasSize; ++x) {
            const Colour colour = colourLine ? fromRgb(colourLine[x]) : entry[own[x]];
            if (colour == entry[was[x]]) {
                out[x] = was[x];
                ++merge.kept;
                continue;
            }
            ++merge.changed;
            // A colour picture's pixel outside the palette; the picture's own
            // indices are palette entries all.
            merge.outside += colourLine && !palette.findIndex(colour).has_value();
        }
    }
    return merge;
}
