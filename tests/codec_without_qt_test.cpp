// The codec without Qt (texture bytes, the PNG and bitmap files of FS
// indices, canvas-sized colour PNGs, the thumbnails' shrinking) against what
// Qt makes of the same pictures: the converter's direct path must write and
// read every byte as the way through Qt does.

#include "colour_png.h"
#include "core/canvas_picture.h"
#include "core/defined_picture.h"
#include "core/fs_bitmap.h"
#include "core/fs_indexed_picture.h"
#include "core/fs_png.h"
#include "core/smooth_shrink.h"
#include "core/texture_bytes.h"
#include "core/texture_codec.h"
#include "files/bitmap_file.h"
#include "files/picture_file.h"
#include "picture_fixtures.h"
#include "texture_samples.h"

#include <QBuffer>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QtEndian>
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

namespace {

// Copies the bytes into a QByteArray so they can be compared directly with what Qt wrote.
QByteArray bytesOf(const std::vector<unsigned char>& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

QByteArray writtenByQt(const QImage& picture, const char* format)
{
    // Encodes into an in-memory buffer; a failed write fails the test but still returns whatever
    // bytes were written.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    EXPECT_TRUE(writer.write(picture));
    return bytes;
}

// The PNG with a chunk put in after its header.
QByteArray withChunk(const QByteArray& png, const char* type, const QByteArray& data)
{
    // A PNG chunk is a 4-byte big-endian length, a 4-byte type, the data, and a CRC. The CRC
    // covers the type and data but not the length, which is why the checksum starts 4 bytes in.
    QByteArray chunk(4, '\0');
    qToBigEndian<quint32>(static_cast<quint32>(data.size()), chunk.data());
    chunk += QByteArray(type, 4) + data;
    QByteArray check(4, '\0');
    const auto* checked = reinterpret_cast<const Bytef*>(chunk.constData() + 4);
    qToBigEndian<quint32>(
        static_cast<quint32>(crc32(0, checked, static_cast<uInt>(chunk.size() - 4))), check.data());
    // The chunk goes after the 8-byte signature and the 25-byte header chunk (4 length, 4 type, 13
    // data, 4 CRC).
    return png.left(8 + 25) + chunk + check + png.mid(8 + 25);
}

// What the way through Qt makes of a picture file: its canvas indices.
QByteArray indicesThroughQt(const QByteArray& file)
{
    const PictureRead read = decodePicture(file);
    // A file Qt cannot read gives an empty array.
    if (read.error != 0)
        return {};
    const QImage indices = canvasPicture(read.image, fsPalette(), Fit::Smooth, SnapMethod::Nearest);
    QByteArray rows;
    // Appends width bytes per row, dropping the padding that a QImage scan line can carry past its
    // width.
    for (int y = 0; y < indices.height(); ++y)
        rows.append(reinterpret_cast<const char*>(indices.constScanLine(y)), indices.width());
    return rows;
}

std::vector<unsigned char> canvasOf(const QByteArray& texture)
{
    // Makes one output byte per texture byte, which textureToCanvasIndices fills in canvas order.
    std::vector<unsigned char> canvas(textureBytes);
    textureToCanvasIndices(
        reinterpret_cast<const unsigned char*>(texture.constData()), canvas.data(), canvasSize);
    return canvas;
}

// A 256 x 256 indexed picture with the given colour table and pixels.
QImage indexedPicture(const QList<QRgb>& table, const std::function<int(int, int)>& value)
{
    QImage picture(canvasSize, canvasSize, QImage::Format_Indexed8);
    picture.setColorTable(table);
    for (int y = 0; y < canvasSize; ++y) {
        for (int x = 0; x < canvasSize; ++x)
            picture.setPixel(x, y, static_cast<uint>(value(x, y)));
    }
    return picture;
}

QList<QRgb> fsTable(int size)
{
    QList<QRgb> table;
    for (int index = 0; index < size; ++index)
        table.append(index < paletteSize ? toRgb(fsPaletteTable()[static_cast<std::size_t>(index)])
                                         : qRgb(index, 0, 0));
    return table;
}

// A deterministic spread of indices below paletteSize; for example, (1, 2) gives 7 + 26 + 2 = 35
// before the modulo.
int randomIndex(int x, int y) { return (x * 7 + y * 13 + x * y) % paletteSize; }

// An interlaced FS-indexed PNG, which Qt cannot write.
QByteArray interlacedPng(const QImage& indices)
{
    std::vector<unsigned char> bytes;
    // Writes through libpng directly, with a callback that appends every block of output to the
    // vector passed as the io pointer.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &bytes,
        [](png_structp p, png_bytep data, png_size_t length) {
            auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(p));
            out->insert(out->end(), data, data + length);
        },
        nullptr);
    png_set_IHDR(png, info, canvasSize, canvasSize, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_ADAM7,
        PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> table;
    // Each palette colour is packed as 0xRRGGBB and split into its three bytes.
    for (const Colour colour : fsPaletteTable())
        table.push_back({png_byte(colour >> 16), png_byte(colour >> 8), png_byte(colour)});
    png_set_PLTE(png, info, table.data(), paletteSize);
    png_write_info(png, info);
    std::vector<png_bytep> rows;
    // The row pointers point into the picture's own scan lines; libpng's row type is non-const,
    // hence the const_cast.
    for (int y = 0; y < canvasSize; ++y)
        rows.push_back(const_cast<png_bytep>(indices.constScanLine(y)));
    png_write_image(png, rows.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return bytesOf(bytes);
}

// The texture layout: each byte is where the canvas shows it, and back.
TEST(CodecWithoutQt, TextureBytesAndCanvasIndicesGoBothWays)
{
    const QByteArray texture = randomByteTexture(1);
    const std::vector<unsigned char> canvas = canvasOf(texture);
    int scenery = 0;
    // Each texture byte at file row r, column c must show at the canvas point that
    // filePositionToCanvas gives. Bytes of paletteSize or more count as scenery and read as
    // whiteIndex, and canvasToFilePosition must lead back to the same r and c.
    for (int r = 0; r < canvasSize; ++r) {
        for (int c = 0; c < canvasSize; ++c) {
            const auto byte = static_cast<unsigned char>(texture[r * canvasSize + c]);
            const QPoint at = filePositionToCanvas(r, c);
            scenery += byte >= paletteSize;
            ASSERT_EQ(canvas[static_cast<std::size_t>(at.y() * canvasSize + at.x())],
                byte < paletteSize ? byte : whiteIndex);
            const FilePosition back = canvasToFilePosition(at.x(), at.y());
            ASSERT_TRUE(back.r == r && back.c == c);
        }
    }
    std::vector<unsigned char> again(textureBytes);
    // The conversion's return value must be the number of scenery bytes counted above.
    EXPECT_EQ(textureToCanvasIndices(
                  reinterpret_cast<const unsigned char*>(texture.constData()), again.data(), canvasSize),
        scenery);
    // Left uninitialised; the comparison below would catch any byte that canvasIndicesToTexture
    // failed to write.
    QByteArray written(textureBytes, Qt::Uninitialized);
    canvasIndicesToTexture(canvas.data(), canvasSize, reinterpret_cast<unsigned char*>(written.data()));
    QByteArray expected = texture;
    // Writing back must give the texture with each scenery byte turned into whiteIndex.
    for (char& byte : expected) {
        if (static_cast<unsigned char>(byte) >= paletteSize)
            byte = static_cast<char>(whiteIndex);
    }
    EXPECT_EQ(written, expected);
}

// The files of FS indices, byte for byte as Qt's writers made them: the
// editor's indexed PNG (96 dots per inch), at the canvas's size and another,
// and the converter's bitmap (Qt's resolution without a screen).
TEST(CodecWithoutQt, FilesOfIndicesAreWhatQtWrote)
{
    QImage indices = decodeTextureIndices(randomByteTexture(2), fsPalette());
    // The Qt picture gets the same indices and the editor's resolution, so both writers encode the
    // same content.
    QImage picture = fsIndexedImage(indices.size());
    picture.setDotsPerMeterX(fsPngDotsPerMeter);
    picture.setDotsPerMeterY(fsPngDotsPerMeter);
    for (int y = 0; y < canvasSize; ++y)
        std::copy_n(indices.constScanLine(y), canvasSize, picture.scanLine(y));
    EXPECT_EQ(
        bytesOf(encodeFsIndexedPng(indices.constBits(), canvasSize, canvasSize, indices.bytesPerLine())),
        writtenByQt(picture, "png"));
    // A 37-pixel-wide crop has rows padded past their width (37 rounds up to 40 bytes), which
    // tests the stride argument.
    const QImage small = picture.copy(3, 5, 37, 11);
    EXPECT_EQ(
        bytesOf(encodeFsIndexedPng(small.constBits(), small.width(), small.height(), small.bytesPerLine())),
        writtenByQt(small, "png"));

    // The converter makes its pictures with no screen, which gives them Qt's
    // resolution without one; these tests run with a screen.
    indices.setDotsPerMeterX(screenlessDotsPerMeter);
    indices.setDotsPerMeterY(screenlessDotsPerMeter);
    EXPECT_EQ(bytesOf(encodeFsIndexedBitmap(indices.constBits(), canvasSize, canvasSize,
                  indices.bytesPerLine(), screenlessDotsPerMeter)),
        encodeBitmap(indices));
}

// A thumbnail is the texture shrunk as Qt's smooth scaling shrank it, at
// every size below the canvas's, and written as Qt wrote it.
TEST(CodecWithoutQt, ThumbnailsShrinkAsQtShrankThem)
{
    // Two seeds give two different textures.
    for (const quint32 seed : {3u, 4u}) {
        QImage shown = decodeTexture(randomByteTexture(seed), fsPalette()).picture;
        shown.setDotsPerMeterX(screenlessDotsPerMeter);
        shown.setDotsPerMeterY(screenlessDotsPerMeter);
        // Copies the decoded picture row by row into one flat list of canvasSize squared pixels
        // for the shrinker.
        std::vector<std::uint32_t> pixels(textureBytes);
        for (int y = 0; y < canvasSize; ++y)
            std::copy_n(reinterpret_cast<const QRgb*>(shown.constScanLine(y)), canvasSize,
                pixels.begin() + y * canvasSize);
        // Every size from 1 to 255 is compared pixel by pixel, and the ASSERT stops at the first
        // size that differs.
        for (int size = 1; size < canvasSize; ++size) {
            const QImage scaled = shown.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            const std::vector<std::uint32_t> shrunk
                = shrinkSmoothly(pixels, canvasSize, canvasSize, size, size);
            int differing = 0;
            for (int y = 0; y < size; ++y) {
                for (int x = 0; x < size; ++x)
                    differing += shrunk[static_cast<std::size_t>(y * size + x)] != scaled.pixel(x, y);
            }
            ASSERT_EQ(differing, 0) << "size " << size;
            // Encoding is compared only at sizes 128 and 37.
            if (size == 128 || size == 37) {
                EXPECT_EQ(bytesOf(encodeRgbPng(shrunk.data(), size, size, screenlessDotsPerMeter)),
                    writtenByQt(scaled, "png"))
                    << "size " << size;
            }
        }
    }
}

// Which PNGs the direct path takes: only those Qt's reader takes index for
// index, and it then gives the same indices; every other file is left to Qt.
TEST(CodecWithoutQt, OnlyPngsQtReadsIndexForIndexAreTakenAndGiveTheSameIndices)
{
    const QImage fs = indexedPicture(fsTable(paletteSize), randomIndex);
    QImage withText = fs;
    withText.setText(QStringLiteral("Comment"), QStringLiteral("made elsewhere"));
    QList<QRgb> seeThrough = fsTable(paletteSize);
    seeThrough[7] = qRgba(0, 0, 0, 0x80);
    QList<QRgb> otherTable = fsTable(paletteSize);
    otherTable[5] = qRgb(1, 2, 3);
    QByteArray damaged = writtenByQt(fs, "png");
    // Bytes 4 on from the type name start the chunk's data, so +6 flips a bit in its third data
    // byte and the stored CRC no longer matches.
    damaged[damaged.indexOf("pHYs") + 6] ^= 1; // an ancillary chunk whose check sum fails

    struct Case {
        const char* what;
        QByteArray file;
        bool taken;
    };
    // Chopping 13 bytes removes the 12-byte end chunk and one byte before it.
    const Case cases[] {
        {"the editor's PNG", writtenByQt(fs, "png"), true},
        {"a table of 256 entries", writtenByQt(indexedPicture(fsTable(256), randomIndex), "png"), true},
        {"with a text", writtenByQt(withText, "png"), true},
        {"interlaced", interlacedPng(fs), true},
        {"a pixel past the palette",
            writtenByQt(indexedPicture(fsTable(256), [](int x, int) { return x; }), "png"), false},
        {"a table of 127 entries",
            writtenByQt(indexedPicture(fsTable(127), [](int, int) { return 3; }), "png"), false},
        {"a transparent entry", writtenByQt(indexedPicture(seeThrough, randomIndex), "png"), false},
        {"another colour at 5", writtenByQt(indexedPicture(otherTable, randomIndex), "png"), false},
        {"a gamma", withChunk(writtenByQt(fs, "png"), "gAMA", QByteArray::fromHex("0000b18f")), false},
        {"an unknown chunk", withChunk(writtenByQt(fs, "png"), "prVt", "private"), false},
        {"another size", writtenByQt(fs.copy(0, 0, 255, 256), "png"), false},
        {"colours", writtenByQt(fs.convertToFormat(QImage::Format_RGB32), "png"), false},
        {"a damaged chunk", damaged, false},
        {"cut short", writtenByQt(fs, "png").chopped(13), false},
        {"bytes after its end", writtenByQt(fs, "png") + "more", false},
    };
    for (const Case& each : cases) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(each.file.constData());
        const std::optional<std::vector<unsigned char>> taken
            = decodeFsIndexedPng(bytes, static_cast<std::size_t>(each.file.size()));
        // Whether the direct path takes a file must match the expected value; a taken file must
        // also give the same indices as reading it through Qt.
        ASSERT_EQ(taken.has_value(), each.taken) << each.what;
        if (taken) {
            EXPECT_EQ(bytesOf(*taken), indicesThroughQt(each.file)) << each.what;
        }
    }
}

// Colour PNGs the direct path reads: pixel for pixel the colours the editor
// takes in through Qt (16-bit levels rounded as Qt rounds them, every alpha
// laid on white), and the kinds it leaves to Qt.
TEST(CodecWithoutQt, CanvasSizedColourPngsGiveTheColoursTheEditorTakesIn)
{
    // Sets each pixel's alpha to (x + 3y) modulo 256, so every alpha level appears in the picture.
    QImage translucent = photoLike(canvasSize, canvasSize).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < canvasSize; ++y)
        for (int x = 0; x < canvasSize; ++x)
            translucent.setPixel(x, y, (translucent.pixel(x, y) & 0xFFFFFF) | static_cast<QRgb>((x + 3 * y) % 256) << 24);
    QByteArray damaged = colourPng({8, PNG_COLOR_TYPE_RGB}, 1);
    // Flips one bit 40 bytes after the pixel data chunk's type, inside the compressed pixels.
    damaged[damaged.indexOf("IDAT") + 40] ^= 1;
    struct Case {
        const char* what;
        QByteArray file;
        bool taken;
    };
    const Case cases[] {
        {"8-bit RGB", colourPng({8, PNG_COLOR_TYPE_RGB}, 1), true},
        {"8-bit RGBA", colourPng({8, PNG_COLOR_TYPE_RGB_ALPHA}, 2), true},
        {"16-bit RGB", colourPng({16, PNG_COLOR_TYPE_RGB}, 3), true},
        {"interlaced, with a gamma and primaries", colourPng({16, PNG_COLOR_TYPE_RGB, true, true}, 4), true},
        {"8-bit RGBA, interlaced", colourPng({8, PNG_COLOR_TYPE_RGB_ALPHA, true}, 5), true},
        {"written by Qt", writtenByQt(photoLike(canvasSize, canvasSize), "png"), true},
        {"written by Qt, translucent", writtenByQt(translucent, "png"), true},
        {"16-bit RGBA", colourPng({16, PNG_COLOR_TYPE_RGB_ALPHA}, 6), false},
        {"grey levels", colourPng({8, PNG_COLOR_TYPE_GRAY}, 7), false},
        {"grey levels and alpha", colourPng({8, PNG_COLOR_TYPE_GRAY_ALPHA}, 8), false},
        {"transparency by a colour", colourPng({8, PNG_COLOR_TYPE_RGB, false, false, true}, 9), false},
        {"an orientation", colourPng({8, PNG_COLOR_TYPE_RGB, false, false, false, true}, 10), false},
        {"another size", colourPng({8, PNG_COLOR_TYPE_RGB}, 11, 255), false},
        {"a palette", writtenByQt(indexedPicture(fsTable(paletteSize), randomIndex), "png"), false},
        {"damaged pixels", damaged, false},
        {"cut short", colourPng({8, PNG_COLOR_TYPE_RGB}, 12).chopped(13), false},
    };
    for (const Case& each : cases) {
        ASSERT_FALSE(each.file.isEmpty()) << each.what;
        const auto* bytes = reinterpret_cast<const unsigned char*>(each.file.constData());
        const std::optional<std::vector<std::uint32_t>> taken
            = decodeCanvasRgbPng(bytes, static_cast<std::size_t>(each.file.size()));
        ASSERT_EQ(taken.has_value(), each.taken) << each.what;
        if (!taken)
            continue;
        // The Qt path's result must be canvas-sized before the pixel comparison means anything.
        const QImage throughQt = definedPicture(decodePicture(each.file).image);
        ASSERT_EQ(throughQt.size(), QSize(canvasSize, canvasSize)) << each.what;
        int differing = 0;
        for (int y = 0; y < canvasSize; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(throughQt.constScanLine(y));
            // Counts every differing pixel instead of stopping at the first, so the failure
            // message reports how many differ.
            for (int x = 0; x < canvasSize; ++x)
                differing += line[x] != (*taken)[static_cast<std::size_t>(y * canvasSize + x)];
        }
        EXPECT_EQ(differing, 0) << each.what;
    }
}

// Takes the bitmap by value and writes a 4-byte little-endian value at the offset into the copy.
QByteArray withLittle32(QByteArray bytes, int offset, qint32 value)
{
    qToLittleEndian<qint32>(value, bytes.data() + offset);
    return bytes;
}

// A bitmap stored top-down: the rows the other way round and a negative height.
QByteArray topDown(const QByteArray& bitmap)
{
    // Offset 10 of the bitmap header holds where the pixels start, and offset 22 holds the height;
    // a negative height marks rows stored top to bottom.
    const int start = qFromLittleEndian<qint32>(bitmap.constData() + 10);
    QByteArray flipped = withLittle32(bitmap, 22, -canvasSize);
    // Each row is canvasSize bytes, one per pixel, with no padding, so row n swaps with row
    // canvasSize - 1 - n.
    for (int row = 0; row < canvasSize; ++row)
        flipped.replace(start + row * canvasSize, canvasSize,
            bitmap.mid(start + (canvasSize - 1 - row) * canvasSize, canvasSize));
    return flipped;
}

// The same for bitmaps.
TEST(CodecWithoutQt, OnlyBitmapsQtReadsIndexForIndexAreTakenAndGiveTheSameIndices)
{
    const QImage fs = indexedPicture(fsTable(paletteSize), randomIndex);
    const QByteArray written = encodeBitmap(fs);
    const QByteArray wholeTable = encodeBitmap(indexedPicture(fsTable(256), randomIndex));
    struct Case {
        const char* what;
        QByteArray file;
        bool taken;
    };
    // Offset 46 is the count of colours used, where 0 means a full table. The table starts at 54
    // with 4 bytes per entry, so 54 + 4 * 5 is entry 5. Offset 30 is the compression, and 1 there
    // means run-length encoding. The gap case moves the pixel offset 4 bytes further and appends 4
    // bytes, so every row is still present.
    const Case cases[] {
        {"the converter's bitmap", written, true},
        {"top-down", topDown(written), true},
        {"a table of 256 entries", wholeTable, true},
        {"a table of 256 entries that says 0", withLittle32(wholeTable, 46, 0), true},
        {"a pixel past the palette", encodeBitmap(indexedPicture(fsTable(256), [](int x, int) { return x; })),
            false},
        {"another colour at 5", withLittle32(written, 54 + 4 * 5, 0x010203), false},
        {"run-length encoded", withLittle32(written, 30, 1), false},
        {"a gap before the pixels", withLittle32(written, 10, 54 + 4 * 128 + 4) + "0000", false},
        {"cut short", written.chopped(1), false},
        {"colours", encodeBitmap(fs.convertToFormat(QImage::Format_RGB32)), false},
    };
    for (const Case& each : cases) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(each.file.constData());
        const std::optional<std::vector<unsigned char>> taken
            = decodeFsIndexedBitmap(bytes, static_cast<std::size_t>(each.file.size()));
        // The same rule as for PNGs: the direct path takes exactly the expected files and gives
        // Qt's indices for each one it takes.
        ASSERT_EQ(taken.has_value(), each.taken) << each.what;
        if (taken) {
            EXPECT_EQ(bytesOf(*taken), indicesThroughQt(each.file)) << each.what;
        }
    }
}

} // namespace
