#pragma once

// Bitmap (.bmp) files of FS palette indices on the C++ standard library
// alone, for the converter's direct path: the file Qt's bitmap writer makes
// of the converter's indices, and the plain 8-bit bitmaps in the FS palette
// that the converter takes back without Qt.

#include <cstddef>
#include <optional>
#include <vector>

// The resolution Qt gives a picture it makes with no screen to ask: 100 dots
// per inch.
inline constexpr int screenlessDotsPerMeter = 3937;

// An uncompressed 8-bit bitmap, rows bottom-up, whose colour table is the
// whole FS palette in index order, of the `indices` (each below 128; rows
// `stride` bytes apart), at `dotsPerMeter`.
std::vector<unsigned char> encodeFsIndexedBitmap(
    const unsigned char* indices, int width, int height, std::ptrdiff_t stride, int dotsPerMeter);

// The 256 x 256 canvas indices of a bitmap another program kept in the FS
// palette: the Windows header of 40 bytes, 8 bits a pixel, uncompressed,
// rows bottom-up or top-down, a colour table of 128 to 256 entries whose
// first 128 are the FS palette in index order and right after which the
// pixels start, every pixel below 128. Such a file Qt's reader takes index
// for index too. Any other file gives nothing: its reading is Qt's.
std::optional<std::vector<unsigned char>> decodeFsIndexedBitmap(const unsigned char* bytes, std::size_t size);
