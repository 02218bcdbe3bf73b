#pragma once

#include "core/palette.h"
#include "core/texture_geometry.h"
#include "core/texture_layout.h"

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <algorithm>
#include <array>
#include <functional>

// Told the number of rows done (1 to 256) as a pass over a texture goes on.
using ProgressCallback = std::function<void(int rows)>;

struct DecodedByte {
    int index;
    bool scenery;
};

// Bytes 0 to 127 are palette indices; 128 to 255 belong to the scenery
// palette, which the editor does not carry, and read as white.
constexpr DecodedByte decodeTextureByte(unsigned char byte)
{
    return byte < paletteSize ? DecodedByte {byte, false} : DecodedByte {whiteIndex, true};
}

struct FilePosition {
    int r;
    int c;
    bool operator==(const FilePosition&) const = default;
};

// The layout itself is texture_layout.h's, shared with the code without Qt.
constexpr QPoint filePositionToCanvas(int r, int c)
{
    const CanvasPixel at = canvasPixelOfFileByte(r, c);
    return {at.x, at.y};
}

constexpr FilePosition canvasToFilePosition(int x, int y)
{
    const FileByte at = fileByteOfCanvasPixel(x, y);
    return {at.r, at.c};
}

struct DecodedTexture {
    QImage picture; // 256 x 256, RGB32, in canvas placement
    QImage repeats; // beside it: each pixel's repeat (see Colour), so every byte comes back; null when all are 0
    bool sceneryColoursSeen = false;
};

// Decodes the 65,536 bytes of a texture file into the picture it shows,
// advancing `progress` once per file row. `bytes` must hold at least 65,536
// bytes; any beyond are not read.
DecodedTexture decodeTexture(const QByteArray& bytes, const Palette& palette, const ProgressCallback& progress = {});

struct EncodedTexture {
    QByteArray bytes; // 65,536 palette indices in file order
    bool outsideColoursSeen = false;
};

// Encodes a 256 x 256 picture as texture bytes: each colour, with its repeat
// from `repeats` where it is given, becomes its palette index (the lowest,
// where a colour occurs twice and no repeat says otherwise) and a colour
// outside the palette becomes whiteIndex. The conversion and the output are
// two passes of 256 rows each, both reported to `progress`.
EncodedTexture encodeTexture(const QImage& picture, const Palette& palette, const ProgressCallback& progress = {},
                             const QImage& repeats = {});

// The same texture as an 8-bit picture in canvas placement whose colour table
// is the palette in index order: every byte kept as it is, so indices that
// share a colour stay apart. Scenery bytes become whiteIndex.
QImage decodeTextureIndices(const QByteArray& bytes, const Palette& palette);

// The bytes of such an 8-bit picture (256 x 256, indices below 128).
QByteArray encodeTextureIndices(const QImage& indices);
