/*
 * Moves a texture's bytes between file order and a canvas of palette indices. Both functions walk
 * the file row by row and place each byte through canvasPixelOfFileByte.
 */
#include "core/texture_bytes.h"

#include "core/fs_palette_colours.h"
#include "core/texture_layout.h"

int textureToCanvasIndices(const unsigned char* file, unsigned char* canvas, std::ptrdiff_t stride)
{
    int scenery = 0;
    for (int r = 0; r < canvasSize; ++r) {
        for (int c = 0; c < canvasSize; ++c) {
            const unsigned char byte = *file++;
            // Scenery bytes are counted and stored as fsWhiteIndex, so converting back gives that
            // index, not the original byte.
            const bool fromScenery = byte >= fsPaletteSize;
            scenery += fromScenery;
            const CanvasPixel at = canvasPixelOfFileByte(r, c);
            canvas[at.y * stride + at.x] = fromScenery ? static_cast<unsigned char>(fsWhiteIndex) : byte;
        }
    }
    return scenery;
}

void canvasIndicesToTexture(const unsigned char* canvas, std::ptrdiff_t stride, unsigned char* file)
{
    for (int r = 0; r < canvasSize; ++r) {
        for (int c = 0; c < canvasSize; ++c) {
            const CanvasPixel at = canvasPixelOfFileByte(r, c);
            *file++ = canvas[at.y * stride + at.x];
        }
    }
}
