/*
 * Builds a texture's thumbnail PNG by laying the bytes out as canvas indices. At full size these
 * are written as an indexed PNG; otherwise they are mapped to FS palette colours and shrunk
 * smoothly to the requested square.
 */
#include "core/texture_thumbnail.h"

#include "core/fs_bitmap.h"
#include "core/fs_palette_colours.h"
#include "core/fs_png.h"
#include "core/smooth_shrink.h"
#include "core/texture_bytes.h"
#include "core/texture_geometry.h"

#include <algorithm>
#include <cstdint>

std::vector<unsigned char> textureThumbnailPng(const unsigned char* texture, int size)
{
    std::vector<unsigned char> canvas(textureBytes);
    textureToCanvasIndices(texture, canvas.data(), canvasSize);
    // Any size of 256 or more gives the 256-pixel indexed PNG, never a larger one.
    if (size >= canvasSize)
        return encodeFsIndexedPng(canvas.data(), canvasSize, canvasSize, canvasSize);
    std::vector<std::uint32_t> shown(textureBytes);
    std::transform(canvas.begin(), canvas.end(), shown.begin(),
        [](unsigned char index) { return static_cast<std::uint32_t>(fsPaletteColours[index]); });
    // Written as Qt wrote it, at the resolution of a picture made without a
    // screen.
    return encodeRgbPng(shrinkSmoothly(shown, canvasSize, canvasSize, size, size).data(), size, size,
        screenlessDotsPerMeter);
}
