#pragma once

// Where each byte of a texture file shows on the canvas, for the Qt codec
// (texture_codec.h) and the code that runs without Qt alike.

#include "core/texture_geometry.h"

struct CanvasPixel {
    int x;
    int y;
    constexpr bool operator==(const CanvasPixel&) const = default;
};

struct FileByte {
    int r; // the file row: byte r * 256 + c
    int c;
    constexpr bool operator==(const FileByte&) const = default;
};

// Each file row is a vertical line of the canvas running upward from the
// bottom edge: its second half in column r (upper half of the canvas), its
// first half in column 255 - r (lower half).
constexpr CanvasPixel canvasPixelOfFileByte(int r, int c)
{
    const int last = canvasSize - 1;
    return c >= quadrantSize ? CanvasPixel {r, last - c} : CanvasPixel {last - r, last - c};
}

constexpr FileByte fileByteOfCanvasPixel(int x, int y)
{
    const int last = canvasSize - 1;
    return y < quadrantSize ? FileByte {x, last - y} : FileByte {last - x, last - y};
}
