/*
 * Checks the texture codec and how file bytes are placed on the canvas: single bytes decoding to
 * palette indices, the mapping between file positions and canvas pixels, and round trips through
 * an EditorFixture's canvas. load and save run the editor's passes, showTexture and
 * canvasAsTexture, and hand back the flags those passes raise. The TextureCodec cases instead call
 * decodeTexture and encodeTexture directly with a default Palette. Each case builds its own
 * EditorFixture, so no canvas carries over from one case to the next.
 */
#include "core/texture_codec.h"
#include "editor_fixture.h"
#include "files/texture_file.h"
#include "surface_painting.h"
#include "texture_samples.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// A whole texture made of textureBytes copies of one byte.
QByteArray filledTexture(char byte)
{
    return QByteArray(textureBytes, byte);
}

// The editor's passes: the codec with the canvas and the progress strip.
void load(EditorState& state, const QByteArray& bytes, bool* scenery = nullptr)
{
    // showTexture returns whether any scenery byte was read; with a null pointer that result is
    // dropped.
    const bool seen = showTexture(state, bytes);
    if (scenery)
        *scenery = seen;
}

QByteArray save(EditorState& state, bool* outside = nullptr)
{
    const EncodedTexture encoded = canvasAsTexture(state);
    if (outside)
        *outside = encoded.outsideColoursSeen;
    return encoded.bytes;
}

} // namespace

TEST(TextureFormat, DecodesIndicesAndSceneryBytes)
{
    // Bytes 0 to 127 decode to themselves as indices; from 128 upward every byte decodes to
    // whiteIndex and is marked as scenery.
    EXPECT_EQ(decodeTextureByte(0).index, 0);
    EXPECT_EQ(decodeTextureByte(127).index, 127);
    EXPECT_FALSE(decodeTextureByte(127).scenery);
    for (int byte : {128, 200, 255}) {
        EXPECT_EQ(decodeTextureByte(static_cast<unsigned char>(byte)).index, whiteIndex);
        EXPECT_TRUE(decodeTextureByte(static_cast<unsigned char>(byte)).scenery);
    }
}

TEST(TextureFormat, PlacementOfSingleBytes)
{
    const struct {
        int offset;
        QPoint at;
    } cases[] = {
        {0, {255, 255}}, {65535, {255, 0}}, {255, {0, 0}}, {128, {0, 127}},
        {127, {255, 128}}, {256, {254, 255}},
    };
    for (const auto& [offset, at] : cases) {
        EditorFixture editor;
        QByteArray bytes = filledTexture(31);
        bytes[offset] = 5;
        load(editor.state, bytes);
        // Every other byte is 31, which reads white; the single byte 5 must show 0x282828 at
        // exactly the expected pixel.
        EXPECT_EQ(editor.canvas.point(at.x(), at.y()), 0x282828) << "byte " << offset;
        // Both conversion directions agree with the pixel the loaded picture used.
        EXPECT_EQ(filePositionToCanvas(offset / 256, offset % 256), at);
        EXPECT_EQ(canvasToFilePosition(at.x(), at.y()), (FilePosition {offset / 256, offset % 256}));
    }
}

TEST(TextureFormat, PlacementIsABijection)
{
    std::set<std::pair<int, int>> seen;
    for (int r = 0; r < 256; ++r) {
        for (int c = 0; c < 256; ++c) {
            const QPoint at = filePositionToCanvas(r, c);
            ASSERT_TRUE(at.x() >= 0 && at.x() < 256 && at.y() >= 0 && at.y() < 256);
            EXPECT_EQ(canvasToFilePosition(at.x(), at.y()), (FilePosition {r, c}));
            seen.insert({at.x(), at.y()});
        }
    }
    // 65536 positions give 65536 distinct pixels, each inside 256×256 and each mapping back to its
    // own position, so the mapping is one to one and onto.
    EXPECT_EQ(seen.size(), 65536u);
}

TEST(TextureFormat, AllZeroFileIsBlackAndOnlyOneDarkPixelOtherwise)
{
    EditorFixture black;
    load(black.state, filledTexture(0));
    EditorFixture single;
    QByteArray bytes = filledTexture(31);
    bytes[0] = 5;
    load(single.state, bytes);
    int dark = 0;
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            EXPECT_EQ(black.canvas.point(x, y), 0x000000);
            dark += single.canvas.point(x, y) != 0xFFFFFF;
        }
    }
    // Only the single byte 5 may differ from white; a byte spreading into its neighbours would
    // raise the count.
    EXPECT_EQ(dark, 1);
}

TEST(TextureFormat, SceneryBytesReadAsWhiteAndRaiseTheFlag)
{
    EditorFixture editor;
    QByteArray bytes = filledTexture(0);
    // 65535 is the last offset, which the placement cases put at (255,0).
    bytes[65535] = static_cast<char>(200);
    bool scenery = false;
    load(editor.state, bytes, &scenery);
    EXPECT_TRUE(scenery);
    EXPECT_EQ(editor.canvas.point(255, 0), 0xFFFFFF);

    EditorFixture plain;
    // The same flag is reused, so the plain file must set it back to false rather than leave it as
    // it was.
    load(plain.state, filledTexture(0), &scenery);
    EXPECT_FALSE(scenery);
}

TEST(TextureFormat, RedPixelIsWrittenAtItsOffset)
{
    const struct {
        QPoint at;
        int offset;
    } cases[] = {{{10, 20}, 256 * 10 + 235}, {{10, 200}, 256 * 245 + 55}};
    for (const auto& [at, offset] : cases) {
        EditorFixture editor;
        editor.canvas.setPixel(at.x(), at.y(), 0xFF0000);
        bool outside = true;
        const QByteArray bytes = save(editor.state, &outside);
        EXPECT_FALSE(outside);
        ASSERT_EQ(bytes.size(), textureBytes);
        // The red pixel saves as byte 116 and every white pixel as 31, so all bytes but one are
        // 31.
        EXPECT_EQ(static_cast<unsigned char>(bytes[offset]), 116);
        EXPECT_EQ(bytes.count(static_cast<char>(31)), textureBytes - 1);
    }
}

TEST(TextureFormat, SavingMapsGreysToTheirLowerIndexAndOutsideColoursToWhite)
{
    EditorFixture editor;
    fillSurface(editor.canvas, toRgb(0x000000));
    // 0x515151 is expected to save as index 10, and 0x0F0F0F as whiteIndex with the outside flag
    // raised.
    editor.canvas.setPixel(0, 0, 0x515151);
    editor.canvas.setPixel(1, 0, 0x0F0F0F);
    bool outside = false;
    const QByteArray bytes = save(editor.state, &outside);
    EXPECT_TRUE(outside);
    auto byteAt = [&](int x, int y) {
        const FilePosition at = canvasToFilePosition(x, y);
        return static_cast<unsigned char>(bytes[at.r * 256 + at.c]);
    };
    EXPECT_EQ(byteAt(0, 0), 10);
    EXPECT_EQ(byteAt(1, 0), whiteIndex);
    EXPECT_EQ(byteAt(2, 0), 0);
}

TEST(TextureFormat, RandomTextureSurvivesARoundTrip)
{
    const QByteArray bytes = randomPaletteTexture(42);
    EditorFixture editor;
    load(editor.state, bytes);
    EXPECT_EQ(save(editor.state), bytes);
}

TEST(TextureCodec, RoundTripsOverValuesAlone)
{
    const Palette palette;
    const QByteArray bytes = randomPaletteTexture(7);
    int rowsReported = 0;
    // The progress callback's last report must be 256, one for each row.
    const DecodedTexture decoded = decodeTexture(bytes, palette, [&](int rows) { rowsReported = rows; });
    EXPECT_FALSE(decoded.sceneryColoursSeen);
    EXPECT_EQ(rowsReported, 256);
    const EncodedTexture encoded = encodeTexture(decoded.picture, palette);
    EXPECT_FALSE(encoded.outsideColoursSeen);
    EXPECT_EQ(encoded.bytes, bytes);
}

TEST(TextureCodec, IndicesKeepEveryByteEvenWhereColoursRepeat)
{
    const Palette palette;
    QByteArray bytes(textureBytes, Qt::Uninitialized);
    for (int i = 0; i < textureBytes; ++i)
        bytes[i] = static_cast<char>(i % paletteSize);
    const QImage indices = decodeTextureIndices(bytes, palette);
    EXPECT_EQ(indices.colorCount(), paletteSize);
    // The index image keeps the bytes themselves, so a repeated grey keeps its own byte instead of
    // taking the first entry of its colour.
    EXPECT_EQ(encodeTextureIndices(indices), bytes);
    // Byte 122 shows the grey of index 10, but is kept as 122.
    const QPoint at = filePositionToCanvas(0, 122);
    EXPECT_EQ(indices.pixelIndex(at), 122);
    EXPECT_EQ(fromRgb(indices.pixel(at)), palette.colour(10));
}

TEST(TextureFormat, EveryPassAdvancesTheProgressStripToTheEnd)
{
    EditorFixture editor;
    int drawnAtEnd = 0;
    // Counts each redraw while the strip stands at 256 rows; load and save together must reach the
    // end four times.
    editor.state.view.progress.drawn = [&] { drawnAtEnd += editor.state.view.progress.rows == 256; };
    load(editor.state, filledTexture(0));
    save(editor.state);
    EXPECT_EQ(drawnAtEnd, 4);
}
