#pragma once

// Snapping pixels to a palette's indices on the C++ standard library alone:
// the editor's snapping (palette_snap.h) and the converter's direct path,
// which runs without Qt, give every picture the same indices through here.

#include "core/intake_choice.h"
#include "core/palette_colours.h"

#include <cstddef>
#include <cstdint>

// The index whose colour is nearest to `colour` by CIE76 distance in L*a*b*
// (lab_colour.h); of equally near entries the lowest, so a palette colour
// always gives its own (lowest) index. The repeat bits are ignored.
int nearestIndex(const PaletteColours& colours, Colour colour);

// Pixels as 0xAARRGGBB with the alpha ignored (Qt's RGB32), rows `stride`
// pixels apart.
struct PixelRows {
    const std::uint32_t* pixels;
    int width;
    int height;
    std::ptrdiff_t stride;
};

// The index of each pixel, written to `indices` (rows `indexStride` bytes
// apart): the nearest colour's, or with serpentine Floyd-Steinberg error
// diffusion spread as light.
void snapToIndices(const PixelRows& rows, const PaletteColours& colours, SnapMethod method,
                   unsigned char* indices, std::ptrdiff_t indexStride);

// How many of the pixels hold a colour that is none of `colours`: the pixels
// snapping changes, and those a texture cannot keep.
std::int64_t outsidePixelCount(const PixelRows& rows, const PaletteColours& colours);
