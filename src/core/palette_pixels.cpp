/*
 * Converts FS index pictures into Pixels (shown colour plus repeat plane) and back through one
 * Palette, so a grey the palette holds twice keeps its entry across the round trip.
 */
#include "core/palette_pixels.h"

#include "core/fs_indexed_picture.h"

#include <array>

Pixels pixelsOfIndices(const QImage& indices, const Palette& palette)
{
    Q_ASSERT(indices.format() == QImage::Format_Indexed8);
    // Tables of 256 so any byte of an Indexed8 row can index them; slots at and past paletteSize
    // stay zero.
    std::array<QRgb, 256> colours {};
    std::array<uchar, 256> repeats {};
    for (int index = 0; index < paletteSize; ++index) {
        colours[static_cast<std::size_t>(index)] = toRgb(palette.colour(index));
        // The repeat is 0 for the first entry of a colour and counts up for later ones, as
        // Palette::assign numbers them.
        repeats[static_cast<std::size_t>(index)] = static_cast<uchar>(repeatOf(palette.ink(index)));
    }
    Pixels pixels {QImage(indices.size(), QImage::Format_RGB32), QImage(indices.size(), QImage::Format_Grayscale8)};
    for (int y = 0; y < indices.height(); ++y) {
        const uchar* from = indices.constScanLine(y);
        auto* colourRow = reinterpret_cast<QRgb*>(pixels.colours.scanLine(y));
        uchar* repeatRow = pixels.repeats.scanLine(y);
        for (int x = 0; x < indices.width(); ++x) {
            colourRow[x] = colours[from[x]];
            repeatRow[x] = repeats[from[x]];
        }
    }
    return pixels;
}

std::optional<QImage> indicesOfPixels(const Pixels& pixels, const Palette& palette)
{
    const QImage& colours = pixels.colours;
    QImage indices = fsIndexedImage(colours.size());
    indices.setColorTable(colourTable(palette));
    // Areas of one colour are the rule: the last answer serves the next pixel
    // of the same colour and repeat.
    Colour previous = noColour;
    int previousIndex = 0;
    for (int y = 0; y < colours.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(colours.constScanLine(y));
        uchar* into = indices.scanLine(y);
        for (int x = 0; x < colours.width(); ++x) {
            // The shown colour joined with its repeat is the ink findIndex matches, so a grey
            // painted with its second entry finds that entry.
            const Colour colour = withRepeat(fromRgb(from[x]), pixels.repeat(x, y));
            if (colour != previous) {
                const std::optional<int> found = palette.findIndex(colour);
                // One colour outside the palette fails the whole picture; nothing is snapped.
                if (!found)
                    return std::nullopt;
                previous = colour;
                previousIndex = *found;
            }
            into[x] = static_cast<uchar>(previousIndex);
        }
    }
    return indices;
}
