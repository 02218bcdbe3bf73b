#pragma once

// PNG files of FS palette indices, and the RGB PNGs of thumbnails, on libpng
// and the C++ standard library alone: the editor's Export PNG and the
// converter write them through here, and the converter's direct path reads
// them, and canvas-sized colour PNGs, without Qt.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// The dots per metre of the PNGs of FS indices: 96 dots per inch, whichever
// program writes them.
inline constexpr int fsPngDotsPerMeter = 3780;

// The 8-bit palette PNG whose colour table is the whole FS palette in index
// order, duplicates kept (so every index reads back as itself), of the
// `indices` (each below 128; rows `stride` bytes apart). Empty when libpng
// cannot make it.
std::vector<unsigned char> encodeFsIndexedPng(
    const unsigned char* indices, int width, int height, std::ptrdiff_t stride);

// An 8-bit RGB PNG of `pixels` (0x??RRGGBB, row after row) with
// `dotsPerMeter` as its resolution. Empty when libpng cannot make it.
std::vector<unsigned char> encodeRgbPng(const std::uint32_t* pixels, int width, int height, int dotsPerMeter);

// The 256 x 256 canvas indices of a PNG that another program kept in the FS
// palette: 8 bits a pixel, a colour table of at least 128 entries whose
// first 128 are the FS palette in index order, no transparency, every pixel
// below 128, and nothing libpng complains about. Such a file Qt's reader
// takes index for index too. Any other file gives nothing, even one Qt reads
// well: its reading, and its errors, are Qt's.
std::optional<std::vector<unsigned char>> decodeFsIndexedPng(const unsigned char* bytes, std::size_t size);

// The pixels of a 256 x 256 PNG of 8-bit RGB, 8-bit RGBA or 16-bit RGB
// colours, row after row, as the editor takes the picture in: 0xFFRRGGBB,
// 16-bit channels rounded to 8 bits as Qt rounds them, translucent pixels
// laid on white as defined_picture.h lays them. Any other file gives
// nothing, even one Qt reads well (other sizes, grey levels, transparency
// by a colour, an orientation): its reading, and its errors, are Qt's.
std::optional<std::vector<std::uint32_t>> decodeCanvasRgbPng(const unsigned char* bytes, std::size_t size);
