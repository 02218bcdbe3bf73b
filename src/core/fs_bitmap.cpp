/*
 * Writes and reads 8-bit BMP files of palette indices byte by byte. The encoder lays out the
 * 14-byte file header, the 40-byte info header, the FS colour table and then the padded rows,
 * bottom-up. The decoder accepts only a file of that layout for a canvasSize square whose table
 * starts with the FS colours, and returns the indices top-down with no padding. Two little-endian
 * helpers pack and unpack every header field.
 */
#include "core/fs_bitmap.h"

#include "core/fs_palette_colours.h"
#include "core/texture_geometry.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

constexpr std::size_t fileHeaderSize = 14;
constexpr std::size_t infoHeaderSize = 40;

// Appends the low `length` bytes, least significant first: 0x12345678 with length 2 gives 0x78,
// 0x56.
void putLittle(std::vector<unsigned char>& bytes, std::uint32_t value, int length)
{
    for (int i = 0; i < length; ++i)
        bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

// Walks from the last byte back so that earlier bytes end up lower: the bytes 0x36, 0x04 give
// 0x0436.
std::uint32_t little(const unsigned char* at, int length)
{
    std::uint32_t value = 0;
    for (int i = length - 1; i >= 0; --i)
        value = value << 8 | at[i];
    return value;
}

} // namespace

std::vector<unsigned char> encodeFsIndexedBitmap(
    const unsigned char* indices, int width, int height, std::ptrdiff_t stride, int dotsPerMeter)
{
    // BMP rows are padded to a multiple of four bytes: width 5 gives 8, width 256 stays 256.
    const auto rowLength = static_cast<std::uint32_t>((width + 3) / 4 * 4);
    // The pixels follow both headers and a table of four bytes per entry.
    const std::uint32_t pixelStart = fileHeaderSize + infoHeaderSize + 4 * fsPaletteSize;
    const std::uint32_t pixelLength = rowLength * static_cast<std::uint32_t>(height);
    std::vector<unsigned char> bytes;
    bytes.reserve(pixelStart + pixelLength);
    bytes.push_back('B');
    bytes.push_back('M');
    // The whole file's length.
    putLittle(bytes, pixelStart + pixelLength, 4);
    putLittle(bytes, 0, 4); // reserved
    putLittle(bytes, pixelStart, 4);
    putLittle(bytes, infoHeaderSize, 4);
    putLittle(bytes, static_cast<std::uint32_t>(width), 4);
    putLittle(bytes, static_cast<std::uint32_t>(height), 4);
    putLittle(bytes, 1, 2); // planes
    putLittle(bytes, 8, 2); // bits a pixel
    putLittle(bytes, 0, 4); // uncompressed
    putLittle(bytes, pixelLength, 4);
    putLittle(bytes, static_cast<std::uint32_t>(dotsPerMeter), 4);
    putLittle(bytes, static_cast<std::uint32_t>(dotsPerMeter), 4);
    putLittle(bytes, fsPaletteSize, 4); // colours used
    putLittle(bytes, fsPaletteSize, 4); // colours important
    // Each table entry is stored as blue, green, red and a zero byte, taken from a 0xRRGGBB value.
    for (const std::int32_t colour : fsPaletteColours) {
        bytes.push_back(static_cast<unsigned char>(colour & 0xFF));
        bytes.push_back(static_cast<unsigned char>(colour >> 8 & 0xFF));
        bytes.push_back(static_cast<unsigned char>(colour >> 16 & 0xFF));
        bytes.push_back(0);
    }
    // A positive height in the header means bottom-up rows, so the last row of indices is written
    // first, each padded with zeros.
    for (int y = height - 1; y >= 0; --y) {
        const unsigned char* row = indices + y * stride;
        bytes.insert(bytes.end(), row, row + width);
        bytes.resize(bytes.size() + (rowLength - static_cast<std::uint32_t>(width)), 0);
    }
    return bytes;
}

std::optional<std::vector<unsigned char>> decodeFsIndexedBitmap(const unsigned char* bytes, std::size_t size)
{
    // The header length is checked before any field is read, so the offsets below stay inside the
    // bytes.
    if (size < fileHeaderSize + infoHeaderSize || bytes[0] != 'B' || bytes[1] != 'M')
        return std::nullopt;
    const unsigned char* info = bytes + fileHeaderSize;
    const std::uint32_t pixelStart = little(bytes + 10, 4);
    const auto width = static_cast<std::int32_t>(little(info + 4, 4));
    const auto height = static_cast<std::int32_t>(little(info + 8, 4));
    const std::uint32_t coloursUsed = little(info + 32, 4);
    // A count of zero stands for the full 256 colours of 8 bits.
    const std::uint32_t colours = coloursUsed == 0 ? 256 : coloursUsed;
    // The pixels must start right after the table. `size` must hold every pixel, and the sum is
    // taken in size_t so that it cannot wrap.
    if (little(info, 4) != infoHeaderSize || width != canvasSize
        || (height != canvasSize && height != -canvasSize) || little(info + 12, 2) != 1
        || little(info + 14, 2) != 8 || little(info + 16, 4) != 0 || colours < fsPaletteSize || colours > 256
        || pixelStart != fileHeaderSize + infoHeaderSize + 4 * colours
        || size < std::size_t {pixelStart} + textureBytes)
        return std::nullopt;
    const unsigned char* table = bytes + fileHeaderSize + infoHeaderSize;
    for (std::size_t index = 0; index < fsPaletteSize; ++index) {
        const unsigned char* entry = table + 4 * index;
        // Only the first fsPaletteSize entries are compared; later ones may hold anything, since
        // no pixel may use them.
        if ((entry[2] << 16 | entry[1] << 8 | entry[0]) != fsPaletteColours[index])
            return std::nullopt;
    }
    const unsigned char* pixels = bytes + pixelStart;
    if (std::any_of(
            pixels, pixels + textureBytes, [](unsigned char index) { return index >= fsPaletteSize; }))
        return std::nullopt;
    std::vector<unsigned char> canvas(textureBytes);
    for (int row = 0; row < canvasSize; ++row) {
        // With a positive height, file row 0 is the bottom canvas row (y = canvasSize - 1); with a
        // negative height, rows map one for one.
        const int y = height > 0 ? canvasSize - 1 - row : row;
        std::memcpy(canvas.data() + y * canvasSize, pixels + row * canvasSize, canvasSize);
    }
    return canvas;
}
