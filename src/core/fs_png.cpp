#include "core/fs_png.h"

#include "core/fs_palette_colours.h"
#include "core/texture_geometry.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace {

// libpng reports a failure by calling this, which must not return; every
// caller has set its jump point before it calls libpng.
[[noreturn]] void stopPng(png_structp png, png_const_charp) { png_longjmp(png, 1); }

// What the reader notes of a file besides its pixels.
struct PngSource {
    const unsigned char* bytes;
    std::size_t size;
    std::size_t at;
    bool complained; // libpng warned: something in the file is not as it should be
};

void notePngWarning(png_structp png, png_const_charp)
{
    static_cast<PngSource*>(png_get_error_ptr(png))->complained = true;
}

void ignorePngWarning(png_structp, png_const_charp) { }

void readPngBytes(png_structp png, png_bytep out, png_size_t length)
{
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    if (length > source->size - source->at)
        png_error(png, "the file ends early");
    std::memcpy(out, source->bytes + source->at, length);
    source->at += length;
}

void appendPngBytes(png_structp png, png_bytep data, png_size_t length)
{
    auto* bytes = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    bytes->insert(bytes->end(), data, data + length);
}

void flushNothing(png_structp) { }

std::uint32_t bigEndian(const unsigned char* at)
{
    return std::uint32_t {at[0]} << 24 | std::uint32_t {at[1]} << 16 | std::uint32_t {at[2]} << 8 | at[3];
}

// The chunks that leave a palette picture's pixels and colour table as they
// are. A colour space, a gamma or transparency would make Qt's reading of
// the picture a matter of its own rules; such a file is left to Qt.
constexpr std::array<std::string_view, 10> plainChunks {
    "IHDR", "PLTE", "IDAT", "IEND", "pHYs", "tIME", "tEXt", "zTXt", "iTXt", "bKGD"};

// The same for a colour picture, which may also say what its colours mean:
// Qt notes the colour space a gamma, primaries or a profile give, and
// leaves the pixels as they are (it would convert them only when asked for
// a gamma of its own, which this program never does). Transparency by a
// chosen colour (tRNS) and orientation (eXIf) are Qt's to apply.
constexpr std::array<std::string_view, 14> colourChunks {"IHDR", "IDAT", "IEND", "pHYs", "tIME", "tEXt",
    "zTXt", "iTXt", "bKGD", "gAMA", "cHRM", "sRGB", "iCCP", "sBIT"};

// Whether the file holds only chunks of the given kinds, in whole, and
// nothing after its end.
template <std::size_t count>
bool holdsOnlyChunks(const unsigned char* bytes, std::size_t size, const std::array<std::string_view, count>& kinds)
{
    std::size_t at = 8;
    while (size - at >= 12) {
        const std::uint32_t length = bigEndian(bytes + at);
        if (length > size - at - 12)
            return false;
        const std::string_view type(reinterpret_cast<const char*>(bytes + at + 4), 4);
        if (std::find(kinds.begin(), kinds.end(), type) == kinds.end())
            return false;
        at += 12 + std::size_t {length};
        if (type == "IEND")
            return at == size;
    }
    return false;
}

// Reads a PNG from memory: `read` gets libpng's structures once the header
// is in, reads as much of the picture as it takes and says whether it took
// it. A failure in libpng jumps out of `read`, so it must hold nothing that
// needs destroying. True when `read` took the picture, the rest of the file
// read well and libpng had no warning.
template <typename Read>
bool readPng(const unsigned char* bytes, std::size_t size, const Read& read)
{
    PngSource source {bytes, size, 0, false};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, stopPng, notePngWarning);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &source, readPngBytes);
    png_read_info(png, info);
    const bool taken = read(png, info);
    if (taken)
        png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return taken && !source.complained;
}

// A 16-bit channel at 8 bits, rounded as Qt rounds it when it converts a
// picture (which is not QRgba64's own rounding: 128 levels differ).
std::uint32_t eightBitsOf(const unsigned char* bigEndianLevel)
{
    const std::uint32_t level = std::uint32_t {bigEndianLevel[0]} << 8 | bigEndianLevel[1];
    return (level * 255 + 32895) >> 16;
}

// A channel with its alpha over white, as the editor lays a translucent
// pixel on white (defined_picture.h): premultiplied with Qt's rounding, then
// given what the alpha leaves uncovered.
std::uint32_t onWhite(std::uint32_t channel, std::uint32_t alpha)
{
    const std::uint32_t covered = channel * alpha;
    const std::uint32_t premultiplied = (covered + (covered >> 8) + 0x80) >> 8;
    return std::min<std::uint32_t>(premultiplied + 255 - alpha, 255);
}

// Writes a PNG of `height` rows that `row` gives, after `describe` has set
// its header: the way Qt's PNG writer goes, with libpng's own choice of
// compression and filters, so the bytes are the ones Qt wrote before.
// `expected` is about the size of the file, so that its bytes are not
// copied each time they outgrow their room.
template <typename Describe, typename Row>
std::vector<unsigned char> writePng(int height, std::size_t expected, const Describe& describe, const Row& row)
{
    std::vector<unsigned char> bytes;
    bytes.reserve(expected);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, stopPng, ignorePngWarning);
    if (!png)
        return {};
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_benign_errors(png, 1);
    png_set_write_fn(png, &bytes, appendPngBytes, flushNothing);
    describe(png, info);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
        png_write_row(png, row(y));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

} // namespace

std::vector<unsigned char> encodeFsIndexedPng(
    const unsigned char* indices, int width, int height, std::ptrdiff_t stride)
{
    std::array<png_color, fsPaletteSize> table {};
    for (std::size_t index = 0; index < table.size(); ++index) {
        const std::int32_t colour = fsPaletteColours[index];
        table[index] = {static_cast<png_byte>(colour >> 16 & 0xFF), static_cast<png_byte>(colour >> 8 & 0xFF),
            static_cast<png_byte>(colour & 0xFF)};
    }
    const auto describe = [&](png_structp png, png_infop info) {
        png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
            PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
            PNG_FILTER_TYPE_DEFAULT);
        png_set_PLTE(png, info, table.data(), fsPaletteSize);
        png_set_pHYs(png, info, fsPngDotsPerMeter, fsPngDotsPerMeter, PNG_RESOLUTION_METER);
    };
    // Noise compresses to about its own size, plus the header and the table.
    const std::size_t expected = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) + 1024;
    return writePng(height, expected, describe,
        [&](int y) { return const_cast<png_bytep>(indices + y * stride); });
}

std::vector<unsigned char> encodeRgbPng(const std::uint32_t* pixels, int width, int height, int dotsPerMeter)
{
    const auto describe = [&](png_structp png, png_infop info) {
        png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
            PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        const auto resolution = static_cast<png_uint_32>(dotsPerMeter);
        png_set_pHYs(png, info, resolution, resolution, PNG_RESOLUTION_METER);
    };
    std::vector<png_byte> line(static_cast<std::size_t>(width) * 3);
    const auto row = [&](int y) {
        const std::uint32_t* in = pixels + static_cast<std::ptrdiff_t>(y) * width;
        png_byte* out = line.data();
        for (int x = 0; x < width; ++x) {
            *out++ = static_cast<png_byte>(in[x] >> 16);
            *out++ = static_cast<png_byte>(in[x] >> 8);
            *out++ = static_cast<png_byte>(in[x]);
        }
        return line.data();
    };
    return writePng(height, static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3 + 1024,
        describe, row);
}

std::optional<std::vector<unsigned char>> decodeFsIndexedPng(const unsigned char* bytes, std::size_t size)
{
    if (size < 8 || png_sig_cmp(bytes, 0, 8) != 0 || !holdsOnlyChunks(bytes, size, plainChunks))
        return std::nullopt;
    std::vector<unsigned char> canvas(textureBytes);
    std::array<png_bytep, canvasSize> rows {};
    for (int y = 0; y < canvasSize; ++y)
        rows[static_cast<std::size_t>(y)] = canvas.data() + y * canvasSize;
    const bool taken = readPng(bytes, size, [&rows](png_structp png, png_infop info) {
        png_uint_32 width = 0;
        png_uint_32 height = 0;
        int bitDepth = 0;
        int colourType = 0;
        png_get_IHDR(png, info, &width, &height, &bitDepth, &colourType, nullptr, nullptr, nullptr);
        png_colorp table = nullptr;
        int tableSize = 0;
        bool fsTable = width == canvasSize && height == canvasSize && bitDepth == 8
            && colourType == PNG_COLOR_TYPE_PALETTE && png_get_PLTE(png, info, &table, &tableSize) != 0
            && tableSize >= fsPaletteSize && !png_get_valid(png, info, PNG_INFO_tRNS);
        for (int index = 0; fsTable && index < fsPaletteSize; ++index) {
            const png_color entry = table[index];
            fsTable = (entry.red << 16 | entry.green << 8 | entry.blue)
                == fsPaletteColours[static_cast<std::size_t>(index)];
        }
        if (!fsTable)
            return false;
        png_set_interlace_handling(png);
        png_read_update_info(png, info);
        png_read_image(png, rows.data());
        return true;
    });
    if (!taken || std::any_of(canvas.begin(), canvas.end(), [](unsigned char index) {
            return index >= fsPaletteSize;
        }))
        return std::nullopt;
    return canvas;
}

std::optional<std::vector<std::uint32_t>> decodeCanvasRgbPng(const unsigned char* bytes, std::size_t size)
{
    if (size < 8 || png_sig_cmp(bytes, 0, 8) != 0 || !holdsOnlyChunks(bytes, size, colourChunks))
        return std::nullopt;
    // Room for the widest rows taken, four channels of 16 bits.
    constexpr std::size_t widestRow = canvasSize * 4 * 2;
    std::vector<unsigned char> raw(widestRow * canvasSize);
    std::array<png_bytep, canvasSize> rows {};
    std::size_t pixelBytes = 0;
    bool alpha = false;
    const bool taken = readPng(bytes, size, [&](png_structp png, png_infop info) {
        png_uint_32 width = 0;
        png_uint_32 height = 0;
        int bitDepth = 0;
        int colourType = 0;
        png_get_IHDR(png, info, &width, &height, &bitDepth, &colourType, nullptr, nullptr, nullptr);
        // Qt reads 16-bit RGBA into a format of its own whose way to 8 bits
        // over white is its own too; that is left to it.
        const bool rgb = colourType == PNG_COLOR_TYPE_RGB && (bitDepth == 8 || bitDepth == 16);
        const bool rgba = colourType == PNG_COLOR_TYPE_RGB_ALPHA && bitDepth == 8;
        if (width != canvasSize || height != canvasSize || !(rgb || rgba) || png_get_valid(png, info, PNG_INFO_tRNS))
            return false;
        alpha = rgba;
        pixelBytes = static_cast<std::size_t>(rgba ? 4 : 3) * static_cast<std::size_t>(bitDepth / 8);
        for (std::size_t y = 0; y < canvasSize; ++y)
            rows[y] = raw.data() + y * canvasSize * pixelBytes;
        png_set_interlace_handling(png);
        png_read_update_info(png, info);
        png_read_image(png, rows.data());
        return true;
    });
    if (!taken)
        return std::nullopt;
    std::vector<std::uint32_t> pixels(textureBytes);
    const unsigned char* in = raw.data();
    for (std::uint32_t& pixel : pixels) {
        std::uint32_t red = in[0];
        std::uint32_t green = in[1];
        std::uint32_t blue = in[2];
        if (pixelBytes == 6) {
            red = eightBitsOf(in);
            green = eightBitsOf(in + 2);
            blue = eightBitsOf(in + 4);
        } else if (alpha) {
            red = onWhite(red, in[3]);
            green = onWhite(green, in[3]);
            blue = onWhite(blue, in[3]);
        }
        pixel = 0xFF000000u | red << 16 | green << 8 | blue;
        in += pixelBytes;
    }
    return pixels;
}
