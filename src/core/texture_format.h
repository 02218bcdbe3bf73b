#pragma once

#include "core/editor_state.h"
#include "ui/progress_strip.h"

#include <QByteArray>
#include <QPoint>

inline constexpr int textureBytes = canvasSize * canvasSize;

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

// Each file row is a vertical line of the canvas running upward from the
// bottom edge: its second half in column r (upper half of the canvas), its
// first half in column 255 - r (lower half).
constexpr QPoint filePositionToCanvas(int r, int c)
{
    return c >= 128 ? QPoint(r, 255 - c) : QPoint(255 - r, 255 - c);
}

constexpr FilePosition canvasToFilePosition(int x, int y)
{
    return y < 128 ? FilePosition {x, 255 - y} : FilePosition {255 - x, 255 - y};
}

// Read pass: decodes 65,536 bytes in file order into textureBuffer as
// colours, advancing the progress strip once per file row. `nextByte` yields
// the bytes one at a time. Returns whether any scenery byte was seen.
template <typename NextByte>
bool readTextureWith(EditorState& state, NextByte&& nextByte);

// Paints textureBuffer onto the canvas in the placement above, advancing the
// progress strip once per file row.
void paintTexture(EditorState& state);

// Conversion pass: turns every canvas pixel into its palette index in
// textureBuffer; a colour outside the palette becomes whiteIndex. Returns
// whether any such colour was seen.
bool convertCanvas(EditorState& state);

// Output pass: the 65,536 indices of textureBuffer as bytes in file order.
QByteArray outputTexture(EditorState& state);

// The read pass over bytes already in memory.
bool readTexture(EditorState& state, const QByteArray& bytes);

template <typename NextByte>
bool readTextureWith(EditorState& state, NextByte&& nextByte)
{
    bool sceneryColoursSeen = false;
    for (int r = 0; r < canvasSize; ++r) {
        auto& row = state.textureBuffer[static_cast<std::size_t>(r)];
        for (auto& cell : row) {
            const DecodedByte decoded = decodeTextureByte(nextByte());
            sceneryColoursSeen |= decoded.scenery;
            cell = state.fsPalette.colour(decoded.index);
        }
        showProgress(state, r + 1);
    }
    return sceneryColoursSeen;
}
