#include "core/defined_picture.h"
#include "core/picture_fit.h"
#include "files/bitmap_file.h"
#include "files/picture_file.h"
#include "picture_fixtures.h"

#include <gtest/gtest.h>

namespace {

// A one-row indexed picture. The bits are written directly: QImage::setPixel
// refuses values beyond the table, which are the point here.
QImage indexed(QImage::Format format, const QList<QRgb>& table, int width, const std::function<int(int)>& value)
{
    QImage picture(width, 1, format);
    picture.setColorTable(table);
    uchar* line = picture.scanLine(0);
    std::fill(line, line + picture.bytesPerLine(), 0);
    for (int x = 0; x < width; ++x) {
        if (format == QImage::Format_Indexed8)
            line[x] = static_cast<uchar>(value(x));
        else if (value(x) != 0)
            line[x / 8] |= static_cast<uchar>(format == QImage::Format_Mono ? 0x80 >> (x % 8) : 1 << (x % 8));
    }
    return picture;
}

} // namespace

// Each indexed value gets the colour of the rule: its table entry laid on
// white, black past a table that is too short, a grey level without a table.
TEST(DefinedPicture, IndexedValuesBeyondOrWithoutATableGetTheirRuleColour)
{
    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    const struct {
        const char* what;
        QImage picture;
        QList<QRgb> expected;
    } cases[] = {
        {"8-bit, two entries, values up to 255",
         indexed(QImage::Format_Indexed8, shortTable, 4, [](int x) { return x * 85; }),
         {shortTable[0], black, black, black}},
        {"8-bit, no table", indexed(QImage::Format_Indexed8, {}, 3, [](int x) { return x * 127; }),
         {black, qRgb(127, 127, 127), qRgb(254, 254, 254)}},
        {"1-bit, no table", indexed(QImage::Format_Mono, {}, 2, [](int x) { return x; }), {black, white}},
        {"1-bit LSB first, one entry", indexed(QImage::Format_MonoLSB, {qRgb(0, 0, 200)}, 2, [](int x) { return x; }),
         {qRgb(0, 0, 200), black}},
        {"translucent and clear entries over white",
         indexed(QImage::Format_Indexed8, {qRgba(255, 0, 0, 0), qRgba(0, 0, 0, 128), qRgba(0, 0, 255, 255)}, 3,
                 [](int x) { return x; }),
         {white, qRgb(127, 127, 127), qRgb(0, 0, 255)}},
    };
    for (const auto& row : cases) {
        const QImage defined = definedPicture(row.picture);
        ASSERT_EQ(defined.format(), QImage::Format_RGB32) << row.what;
        ASSERT_EQ(defined.size(), row.picture.size()) << row.what;
        for (int x = 0; x < defined.width(); ++x)
            EXPECT_EQ(defined.pixel(x, 0), row.expected[x]) << row.what << ", pixel " << x;
    }
}

TEST(DefinedPicture, TransparencyIsLaidOnWhiteAndOtherFormatsKeepTheirColours)
{
    EXPECT_TRUE(definedPicture(QImage()).isNull());

    QImage translucent(3, 1, QImage::Format_ARGB32);
    translucent.setPixel(0, 0, qRgba(255, 0, 0, 0));
    translucent.setPixel(1, 0, qRgba(0, 0, 0, 128));
    translucent.setPixel(2, 0, qRgba(10, 20, 30, 255));
    for (const QImage& picture : {translucent, translucent.convertToFormat(QImage::Format_ARGB32_Premultiplied)}) {
        const QImage defined = definedPicture(picture);
        ASSERT_EQ(defined.format(), QImage::Format_RGB32);
        EXPECT_EQ(defined.pixel(0, 0), qRgb(255, 255, 255));
        EXPECT_EQ(defined.pixel(1, 0), qRgb(127, 127, 127));
        EXPECT_EQ(defined.pixel(2, 0), qRgb(10, 20, 30));
    }

    const QImage photo = photoLike(16, 16);
    EXPECT_EQ(definedPicture(photo.convertToFormat(QImage::Format_RGB888)), photo);

    // The two unused bits of a 30-bit pixel, left clear, are no alpha.
    QImage rgb30(2, 1, QImage::Format_RGB30);
    auto* pixels = reinterpret_cast<quint32*>(rgb30.scanLine(0));
    pixels[0] = 0x3FF00000; // red
    pixels[1] = 0x000003FF; // blue
    const QImage defined = definedPicture(rgb30);
    ASSERT_EQ(defined.format(), QImage::Format_RGB32);
    // Read raw: QImage::pixel() makes every RGB32 pixel opaque as it reads it.
    const auto* raw = reinterpret_cast<const QRgb*>(defined.constScanLine(0));
    EXPECT_EQ(raw[0], qRgb(255, 0, 0));
    EXPECT_EQ(raw[1], qRgb(0, 0, 255));
}

// An RGB32 picture already opaque is the defined picture itself, not a copy
// (a decoded photo would be held twice); one with clear alpha bits is fixed
// in a copy and the original is left as it was.
TEST(DefinedPicture, AnOpaqueRgb32PictureIsSharedAndAnotherIsFixedInACopy)
{
    const QImage opaque = photoLike(16, 16);
    ASSERT_EQ(opaque.format(), QImage::Format_RGB32);
    const QImage shared = definedPicture(opaque);
    EXPECT_EQ(shared.constBits(), opaque.constBits());
    EXPECT_EQ(shared, opaque);

    QImage unset = opaque.copy();
    reinterpret_cast<QRgb*>(unset.scanLine(15))[15] &= 0x00FFFFFFu;
    const QImage fixed = definedPicture(unset);
    EXPECT_NE(fixed.constBits(), unset.constBits());
    EXPECT_EQ(reinterpret_cast<const QRgb*>(fixed.constScanLine(15))[15], opaque.pixel(15, 15));
    EXPECT_EQ(qAlpha(reinterpret_cast<const QRgb*>(unset.constScanLine(15))[15]), 0);
}

// The hostile bitmap passes the bitmap checks, but no value of it beyond its
// two colours reaches a canvas as anything but black.
TEST(DefinedPicture, ABitmapUsingValuesBeyondItsTableComesOutDefined)
{
    const QByteArray bytes = shortTableBitmap();
    for (const QImage& decoded : {decodeBitmap(bytes).image, decodePicture(bytes).image}) {
        ASSERT_FALSE(decoded.isNull());
        ASSERT_EQ(decoded.size(), QSize(9, 3));
        const QImage defined = definedPicture(decoded);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 9; ++x) {
                const int value = beyondTheTable(x, y);
                EXPECT_EQ(defined.pixel(x, y), value < 2 ? shortTable[value] : qRgb(0, 0, 0)) << x << ", " << y;
            }
        }
    }
}

TEST(DefinedPicture, ATruncatedBitmapInMemoryIsRefusedLikeTheFile)
{
    const QByteArray whole = encoded(photoLike(20, 10), "bmp");
    ASSERT_EQ(decodeBitmap(whole).error, 0);
    for (const qsizetype cut : {qsizetype {1}, whole.size() / 2}) {
        EXPECT_EQ(decodeBitmap(whole.left(whole.size() - cut)).error, ENODATA) << cut;
        const PictureRead read = decodePicture(whole.left(whole.size() - cut));
        EXPECT_EQ(read.error, ENODATA) << cut;
        EXPECT_EQ(read.reason, QStringLiteral("truncated")) << cut;
        EXPECT_TRUE(read.image.isNull()) << cut;
    }
}

TEST(PictureFit, EveryFitGivesADefined256Square)
{
    // Four quarters in four colours, twice the canvas size; a picture 1:1
    // shows its top-left quarter.
    QImage quarters(512, 512, QImage::Format_ARGB32);
    const QRgb colours[4] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 0)};
    for (int y = 0; y < 512; ++y) {
        for (int x = 0; x < 512; ++x)
            quarters.setPixel(x, y, colours[(y / 256) * 2 + x / 256]);
    }
    const QImage nearest = fitToCanvas(quarters, Fit::Nearest);
    const QImage smooth = fitToCanvas(quarters, Fit::Smooth);
    const QImage placed = fitToCanvas(quarters, Fit::None);
    for (const QImage& fitted : {nearest, smooth, placed}) {
        ASSERT_EQ(fitted.size(), QSize(256, 256));
        ASSERT_EQ(fitted.format(), QImage::Format_RGB32);
    }
    for (const auto& [x, y, quarter] : {std::tuple {0, 0, 0}, {127, 127, 0}, {128, 0, 1}, {0, 128, 2}, {255, 255, 3}}) {
        EXPECT_EQ(nearest.pixel(x, y), colours[quarter]) << x << ", " << y;
        EXPECT_EQ(placed.pixel(x, y), colours[0]) << x << ", " << y;
    }
    // Smooth blends only where quarters meet.
    EXPECT_EQ(smooth.pixel(64, 64), colours[0]);
    EXPECT_EQ(smooth.pixel(192, 192), colours[3]);

    // A small picture 1:1 leaves white around it; stretched, a 2 x 1
    // picture fills the canvas as two halves.
    QImage two(2, 1, QImage::Format_RGB32);
    two.setPixel(0, 0, qRgb(0, 0, 0));
    two.setPixel(1, 0, qRgb(200, 0, 0));
    const QImage small = fitToCanvas(two, Fit::None);
    EXPECT_EQ(small.pixel(1, 0), qRgb(200, 0, 0));
    EXPECT_EQ(small.pixel(2, 0), qRgb(255, 255, 255));
    EXPECT_EQ(small.pixel(0, 1), qRgb(255, 255, 255));
    const QImage stretched = fitToCanvas(two, Fit::Nearest);
    EXPECT_EQ(stretched.pixel(127, 255), qRgb(0, 0, 0));
    EXPECT_EQ(stretched.pixel(128, 0), qRgb(200, 0, 0));

    EXPECT_TRUE(fitToCanvas(QImage(), Fit::Smooth).isNull());
}
