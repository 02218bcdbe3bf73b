#include "core/canvas_picture.h"
#include "core/defined_picture.h"
#include "core/fs_indexed_picture.h"
#include "core/palette.h"
#include "core/palette_snap.h"
#include "files/picture_file.h"
#include "colour_png.h"
#include "image_magick.h"
#include "picture_fixtures.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace {

class PictureFileTest : public ::testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }

    QTemporaryDir folder;
};

// A PNG whose chunks are whole but whose pixel data stops part way: the
// compressed stream inside it is cut, then framed again as a complete chunk.
QByteArray pngWithShortPixelData(const QImage& picture)
{
    const QByteArray whole = encoded(picture, "png");
    const qsizetype start = whole.indexOf("IDAT") - 4;
    const auto length = qFromBigEndian<quint32>(whole.constData() + start);
    return whole.left(start) + pngChunk("IDAT", whole.mid(start + 8, length / 2)) + pngChunk("IEND", {});
}

// A picture of random palette indices whose table is the FS palette.
QImage randomFsIndices(int width, int height, quint32 seed)
{
    QRandomGenerator random(seed);
    QImage picture = fsIndexedImage(QSize(width, height));
    for (int y = 0; y < height; ++y) {
        uchar* line = picture.scanLine(y);
        for (int x = 0; x < width; ++x)
            line[x] = static_cast<uchar>(random.bounded(paletteSize));
    }
    return picture;
}

QImage everyIndex()
{
    QImage picture = fsIndexedImage(QSize(16, 8));
    for (int index = 0; index < paletteSize; ++index)
        picture.scanLine(index / 16)[index % 16] = static_cast<uchar>(index);
    return picture;
}

bool sameIndices(const QImage& p, const QImage& q)
{
    if (p.size() != q.size() || p.format() != QImage::Format_Indexed8 || q.format() != QImage::Format_Indexed8)
        return false;
    for (int y = 0; y < p.height(); ++y) {
        if (!std::equal(p.constScanLine(y), p.constScanLine(y) + p.width(), q.constScanLine(y)))
            return false;
    }
    return true;
}

} // namespace

TEST_F(PictureFileTest, BadPicturesAreRefusedWithAReason)
{
    const QByteArray png = encoded(photoLike(64, 64), "png");
    const QByteArray jpeg = encoded(photoLike(128, 128), "jpg");
    const QByteArray bitmap = encoded(photoLike(64, 64), "bmp");
    const auto file = [&](const char* name, const QByteArray& bytes) { return write(QLatin1String(name), bytes); };
    const struct {
        const char* what;
        QString path;
        int error;
        const char* reason;
    } cases[] = {
        {"a truncated PNG", file("cut.png", png.left(png.size() / 2)), ENODATA, "truncated"},
        {"a PNG missing its end", file("end.png", png.left(png.size() - 12)), ENODATA, "truncated"},
        {"a PNG with pixel data cut short", file("short.png", pngWithShortPixelData(photoLike(64, 64))), EINVAL,
         "Unable to read image data"},
        {"text named .png", file("notes.png", "These are my notes, not a picture.\n"), EINVAL,
         "not a picture Qt can read"},
        {"a PNG claiming 100,000 x 100,000", file("giant.png", pngClaiming(100000, 100000)), EFBIG,
         "too large: 100000 x 100000"},
        {"a PNG claiming the greatest size a PNG can", file("greatest.png", pngClaiming(0xFFFFFFFF, 0xFFFFFFFF)), EFBIG,
         "too large: 4294967295 x 4294967295"},
        {"a PNG one row over the limit", file("over.png", pngClaiming(4096, 4097)), EFBIG, "too large: 4096 x 4097"},
        {"a PNG of 0 x 0", file("zero.png", pngClaiming(0, 0)), EINVAL, "empty picture"},
        {"an empty file", file("empty.png", {}), EINVAL, "empty picture"},
        // Qt's JPEG reader would make up the missing part.
        {"a truncated JPEG", file("cut.jpg", jpeg.left(jpeg.size() * 3 / 4)), ENODATA, "truncated"},
        {"a truncated bitmap", file("cut.bmp", bitmap.left(bitmap.size() - 1)), ENODATA, "truncated"},
        {"a missing file", folder.filePath(QStringLiteral("gone.png")), ENOENT, "No such file or directory"},
        {"a folder", folder.path(), EISDIR, "Is a directory"},
    };
    for (const auto& row : cases) {
        const PictureRead read = readPicture(row.path);
        EXPECT_EQ(read.error, row.error) << row.what;
        EXPECT_EQ(read.reason.toStdString(), row.reason) << row.what;
        EXPECT_TRUE(read.image.isNull()) << row.what;
    }
}

// Complete pictures of every format Qt writes come back whole: the check for
// pictures cut short never refuses one that is not.
TEST_F(PictureFileTest, CompletePicturesOfEachFormatRead)
{
    const QImage photo = photoLike(40, 30);
    const struct {
        const char* format;
        QImage picture;
        bool lossless;
    } cases[] = {
        {"png", photo, true},
        {"png", photo.convertToFormat(QImage::Format_Grayscale8), true},
        {"png", randomFsIndices(40, 30, 1), true},
        {"bmp", photo, true},
        {"bmp", randomFsIndices(40, 30, 2), true},
        {"ppm", photo, true},
        {"xpm", randomFsIndices(40, 30, 3), true},
        {"ico", photo, true},
        {"jpg", photo, false},
    };
    for (const auto& row : cases) {
        const QString path = write(QStringLiteral("whole.") + row.format, encoded(row.picture, row.format));
        const PictureRead read = readPicture(path);
        ASSERT_EQ(read.error, 0) << row.format << ": " << read.reason.toStdString();
        EXPECT_EQ(read.image.size(), row.picture.size()) << row.format;
        if (row.lossless) {
            EXPECT_EQ(definedPicture(read.image), definedPicture(row.picture)) << row.format;
        }
    }
}

// A GIF opens as its first picture, however many it holds; one cut short is
// refused as such.
TEST_F(PictureFileTest, AGifReadsAsItsFirstPicture)
{
    for (const int frames : {1, 3}) {
        const PictureRead read = decodePicture(gifBytes(21, 7, frames));
        ASSERT_EQ(read.error, 0) << frames << " frames: " << read.reason.toStdString();
        ASSERT_EQ(read.image.size(), QSize(21, 7)) << frames;
        const QImage rgb = read.image.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 21; ++x)
                ASSERT_EQ(rgb.pixel(x, y), gifColours[gifColourAt(x, y, 0)] | 0xFF000000u) << x << ", " << y;
    }
    const QByteArray whole = gifBytes(21, 7, 1);
    const PictureRead cut = decodePicture(whole.left(whole.size() / 2));
    EXPECT_EQ(cut.error, ENODATA);
    EXPECT_EQ(cut.reason, QStringLiteral("truncated"));
}

// Qt's reader fills what a first frame with colours of its own leaves
// uncovered from that frame's colour table before reading it: such a GIF is
// refused, not shown with whatever the memory held. A frame of its own
// colours that covers the picture, or one of the shared colours that does
// not, reads as ever.
TEST_F(PictureFileTest, AGifWhoseFirstFrameLeavesUnreadColoursIsRefused)
{
    const struct {
        const char* what;
        QRect frame;
        bool ownColours;
        bool refused;
    } cases[] = {
        {"own colours, part of the picture", {3, 2, 4, 3}, true, true},
        {"own colours, the whole picture", {0, 0, 10, 6}, true, false},
        {"shared colours, part of the picture", {3, 2, 4, 3}, false, false},
    };
    for (const auto& [what, frame, ownColours, refused] : cases) {
        const PictureRead read = decodePicture(gifBytes(10, 6, 1, frame, ownColours));
        EXPECT_EQ(read.error != 0, refused) << what << ": " << read.reason.toStdString();
        if (refused) {
            EXPECT_EQ(read.error, EINVAL) << what;
            EXPECT_TRUE(read.reason.contains(QStringLiteral("leaves part of the picture uncovered"))) << what;
            continue;
        }
        ASSERT_EQ(read.image.size(), QSize(10, 6)) << what;
        const QImage rgb = read.image.convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(rgb.pixel(frame.topLeft()), gifColours[gifColourAt(0, 0, 0)] | 0xFF000000u) << what;
        EXPECT_EQ(rgb.pixel(frame.bottomRight()),
                  gifColours[gifColourAt(frame.width() - 1, frame.height() - 1, 0)] | 0xFF000000u)
            << what;
    }
}

TEST_F(PictureFileTest, ATransparentPngIsLaidOnWhite)
{
    QImage picture(3, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(0, 0, 255, 0));
    picture.setPixel(1, 0, qRgba(0, 0, 0, 128));
    picture.setPixel(2, 0, qRgba(255, 0, 0, 255));
    const PictureRead read = readPicture(write(QStringLiteral("clear.png"), encoded(picture, "png")));
    ASSERT_EQ(read.error, 0);
    const QImage defined = definedPicture(read.image);
    EXPECT_EQ(defined.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(defined.pixel(1, 0), qRgb(127, 127, 127));
    EXPECT_EQ(defined.pixel(2, 0), qRgb(255, 0, 0));
}

// The largest picture allowed is read: the allocation limit holds it.
TEST_F(PictureFileTest, APictureOfTheLargestSizeReads)
{
    const PictureRead read = decodePicture(blackPng(4096, 4096));
    ASSERT_EQ(read.error, 0) << read.reason.toStdString();
    EXPECT_EQ(read.image.size(), QSize(4096, 4096));
}

// Qt decodes 16 bits a channel at 8 bytes a pixel: large pictures of that
// depth, still within the size allowed, read too.
TEST_F(PictureFileTest, Large16BitPicturesRead)
{
    const struct {
        int width;
        int height;
        bool alpha;
    } cases[] = {{4000, 3000, false}, {2900, 2900, true}};
    for (const auto& row : cases) {
        const PictureRead read = decodePicture(black16BitPng(row.width, row.height, row.alpha));
        ASSERT_EQ(read.error, 0) << row.width << " x " << row.height << ": " << read.reason.toStdString();
        EXPECT_EQ(read.image.size(), QSize(row.width, row.height));
        EXPECT_EQ(read.image.pixel(row.width - 1, row.height - 1), qRgb(0, 0, 0));
    }
}

// ImageMagick writes a 16-bit picture whose pixels are clear or opaque as
// RGB with a transparent colour, which Qt 6.4 decodes into stripes on its own.
TEST_F(PictureFileTest, A16BitRgbPngWithATransparentColourReadsAsItsPixels)
{
    for (const bool interlaced : {false, true}) {
        const ColourPngKind keyed {16, PNG_COLOR_TYPE_RGB, interlaced, false, true};
        ColourPngKind opaque = keyed;
        opaque.transparentColour = false;
        // With no noise, only the top-left pixel has the transparent colour, black.
        const PictureRead read = decodePicture(colourPng(keyed, 5, 64, 0));
        const PictureRead expected = decodePicture(colourPng(opaque, 5, 64, 0));
        ASSERT_EQ(read.error, 0) << read.reason.toStdString();
        ASSERT_EQ(expected.error, 0);
        ASSERT_EQ(read.image.size(), expected.image.size());
        int wrong = 0;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                const QRgba64 got = read.image.pixelColor(x, y).rgba64();
                const QRgba64 want = expected.image.pixelColor(x, y).rgba64();
                const quint16 alpha = x == 0 && y == 0 ? 0 : 65535;
                wrong += got.red() != want.red() || got.green() != want.green() || got.blue() != want.blue()
                    || got.alpha() != alpha;
            }
        }
        EXPECT_EQ(wrong, 0) << (interlaced ? "interlaced" : "not interlaced");
    }
}

TEST_F(PictureFileTest, EveryIndexSurvivesAnIndexedPngRoundTrip)
{
    for (const QImage& indices : {everyIndex(), randomFsIndices(256, 256, 4)}) {
        const QByteArray png = encodeIndexedPng(indices);
        const PictureRead read = decodePicture(png);
        ASSERT_EQ(read.error, 0) << read.reason.toStdString();
        const std::optional<QImage> back = fsIndexedPicture(read.image);
        ASSERT_TRUE(back);
        EXPECT_TRUE(sameIndices(*back, indices));
    }
    // Only 8-bit pictures of palette indices are written.
    QImage beyond = everyIndex();
    beyond.scanLine(0)[0] = paletteSize;
    EXPECT_TRUE(encodeIndexedPng(beyond).isEmpty());
    EXPECT_TRUE(encodeIndexedPng(QImage(4, 4, QImage::Format_RGB32)).isEmpty());
}

// Another program sees what was meant: an 8-bit palette PNG whose table is
// the FS palette in order, duplicates and all.
TEST_F(PictureFileTest, ImageMagickReadsAnIndexedPngAsTheFsPalette)
{
    const std::optional<QString> identify = imageMagick(QStringLiteral("identify"));
    if (!identify)
        GTEST_SKIP() << "ImageMagick is not installed";
    const QString description
        = run(*identify, {QStringLiteral("-verbose"), write(QStringLiteral("fs.png"), encodeIndexedPng(everyIndex()))});
    EXPECT_EQ(missingFromFsPalettePng(description), QStringList()) << description.toStdString();
}

// A picture another program wrote in the FS palette, with a table of its own
// order, opens as the same indices (each colour at its lowest index, as a
// texture saves it).
TEST_F(PictureFileTest, AnImageMagickPngInTheFsPaletteReadsIndexForIndex)
{
    const std::optional<QString> convert = imageMagick(QStringLiteral("convert"));
    if (!convert)
        GTEST_SKIP() << "ImageMagick is not installed";
    const Palette palette;
    QImage colours(256, 256, QImage::Format_RGB32);
    const QImage indices = randomFsIndices(256, 256, 5);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x)
            colours.setPixel(x, y, toRgb(palette.colour(indices.pixelIndex(x, y))));
    }
    const QString strip = write(QStringLiteral("palette.ppm"), encoded(paletteStripImage(), "ppm"));
    const QString source = write(QStringLiteral("source.ppm"), encoded(colours, "ppm"));
    const QString target = folder.filePath(QStringLiteral("magick.png"));
    run(*convert, {source, QStringLiteral("-dither"), QStringLiteral("None"), QStringLiteral("-remap"), strip,
                   QStringLiteral("PNG8:") + target});

    const PictureRead read = readPicture(target);
    ASSERT_EQ(read.error, 0) << read.reason.toStdString();
    ASSERT_EQ(read.image.format(), QImage::Format_Indexed8) << "ImageMagick wrote no palette PNG";
    // ImageMagick orders its table its own way, so the colours decide.
    EXPECT_FALSE(fsIndexedPicture(read.image));
    const QImage snapped = snapToPaletteIndices(definedPicture(read.image), palette, SnapMethod::Nearest);
    int wrong = 0;
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x)
            wrong += snapped.pixelIndex(x, y) != *palette.findIndex(palette.colour(indices.pixelIndex(x, y)));
    }
    EXPECT_EQ(wrong, 0);
}

TEST(FsIndexedPicture, OnlyPicturesWhoseTableStartsWithTheFsPaletteKeepTheirIndices)
{
    QList<QRgb> fsTable;
    for (const Colour colour : fsPaletteTable())
        fsTable.append(toRgb(colour));
    const auto picture = [](const QList<QRgb>& table, std::initializer_list<int> values,
                            QImage::Format format = QImage::Format_Indexed8) {
        QImage made(static_cast<int>(values.size()), 1, format);
        made.setColorTable(table);
        std::fill(made.scanLine(0), made.scanLine(0) + made.bytesPerLine(), 0);
        int x = 0;
        for (const int value : values) {
            if (format == QImage::Format_Indexed8)
                made.scanLine(0)[x] = static_cast<uchar>(value);
            else if (value != 0)
                made.scanLine(0)[x / 8] |= static_cast<uchar>(0x80 >> (x % 8));
            ++x;
        }
        return made;
    };
    QList<QRgb> longer = fsTable;
    longer.append(QList<QRgb>(128, qRgb(1, 2, 3)));
    QList<QRgb> changed = fsTable;
    changed[64] = qRgb(1, 2, 3);
    const struct {
        const char* what;
        QImage picture;
        bool kept;
    } cases[] = {
        {"the whole palette", picture(fsTable, {0, 31, 122, 127}), true},
        {"256 entries, only the first 128 used", picture(longer, {0, 127}), true},
        {"a value past the palette", picture(longer, {0, 128}), false},
        {"the first ten entries, values below ten", picture(fsTable.mid(0, 10), {0, 9, 3}), true},
        {"the first ten entries, a value beyond them", picture(fsTable.mid(0, 10), {0, 10}), false},
        {"one entry different", picture(changed, {0, 1}), false},
        {"1-bit with the first two entries", picture(fsTable.mid(0, 2), {1, 0, 1}, QImage::Format_Mono), true},
        {"no table", picture({}, {0, 1}), false},
        {"not indexed", QImage(2, 2, QImage::Format_RGB32), false},
        {"null", QImage(), false},
    };
    for (const auto& row : cases) {
        const std::optional<QImage> indexed = fsIndexedPicture(row.picture);
        ASSERT_EQ(indexed.has_value(), row.kept) << row.what;
        if (!indexed)
            continue;
        EXPECT_EQ(indexed->colorTable(), fsTable) << row.what;
        for (int x = 0; x < row.picture.width(); ++x)
            EXPECT_EQ(indexed->pixelIndex(x, 0), row.picture.pixelIndex(x, 0)) << row.what << ", pixel " << x;
    }
}

TEST(CanvasPicture, EveryPictureArrivesAsFsIndicesAndAnFsTextureKeepsAllOfThem)
{
    const Palette palette;
    QImage texture = randomFsIndices(256, 256, 6);
    texture.scanLine(0)[0] = 127; // a repeated grey's upper index
    const QImage kept = canvasPicture(texture, palette, Fit::Smooth, SnapMethod::Dither);
    EXPECT_TRUE(sameIndices(kept, texture));

    QImage tableless(300, 200, QImage::Format_Indexed8);
    tableless.fill(200);
    for (const QImage& picture : {photoLike(640, 480), tableless, texture.scaled(512, 512)}) {
        const QImage arrived = canvasPicture(picture, palette, Fit::Nearest, SnapMethod::Nearest);
        ASSERT_EQ(arrived.size(), QSize(256, 256));
        ASSERT_EQ(arrived.format(), QImage::Format_Indexed8);
        EXPECT_EQ(arrived.colorCount(), paletteSize);
        for (int y = 0; y < 256; ++y) {
            const uchar* line = arrived.constScanLine(y);
            EXPECT_TRUE(std::all_of(line, line + 256, [](uchar index) { return index < paletteSize; }));
        }
    }
    // Scaled, an FS texture keeps its colours: each pixel its colour's lowest index.
    const QImage doubled = canvasPicture(texture.scaled(512, 512), palette, Fit::Nearest, SnapMethod::Nearest);
    EXPECT_EQ(doubled.pixelIndex(0, 0), *palette.findIndex(palette.colour(127)));
    EXPECT_EQ(doubled.pixelIndex(100, 100), *palette.findIndex(palette.colour(texture.pixelIndex(100, 100))));
    EXPECT_TRUE(canvasPicture(QImage(), palette, Fit::None, SnapMethod::Nearest).isNull());
}

namespace {

// The JPEG with an Exif block saying how the camera was held: orientation 6
// is a picture to be shown turned a quarter clockwise.
QByteArray withOrientation(const QByteArray& jpeg, int orientation)
{
    QByteArray exif("Exif\0\0MM\0\x2a\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0", 25);
    exif += static_cast<char>(orientation);
    exif += QByteArray(6, '\0'); // the value's padding, and no further directory
    const auto length = static_cast<int>(exif.size() + 2);
    QByteArray marker("\xff\xe1", 2);
    marker += static_cast<char>(length >> 8);
    marker += static_cast<char>(length & 0xff);
    return jpeg.left(2) + marker + exif + jpeg.mid(2);
}

// The mean difference of the channels of two pictures of one size.
double meanChannelDifference(const QImage& p, const QImage& q)
{
    double sum = 0;
    for (int y = 0; y < p.height(); ++y) {
        for (int x = 0; x < p.width(); ++x) {
            const QRgb a = p.pixel(x, y);
            const QRgb b = q.pixel(x, y);
            sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        }
    }
    return sum / (3.0 * p.width() * p.height());
}

} // namespace

TEST(FitReduction, TheGreatestThatDividesBothSidesAndLeavesTheShorterTwiceTheCanvas)
{
    const struct {
        QSize size;
        int reduction;
    } cases[] = {
        {{1023, 1023}, 1}, {{1024, 1024}, 2}, {{1024, 1022}, 1}, {{2048, 1536}, 2}, {{4000, 3000}, 4},
        {{6000, 4000}, 4}, {{4096, 4096}, 8}, {{4096, 4095}, 1}, {{4002, 3000}, 2}, {{300, 8000}, 1},
    };
    for (const auto& row : cases)
        EXPECT_EQ(fitReduction(row.size), row.reduction) << row.size.width() << " x " << row.size.height();
}

// Read to be fitted, a large JPEG comes at that reduction, close to the
// whole picture shrunk, and knows its own size, turned as its camera was
// held; read whole, and any other kind of picture, it comes at its own size.
TEST_F(PictureFileTest, ALargeJpegReadToFitComesReduced)
{
    const QImage photo = photoLike(2048, 1024, 3);
    const QByteArray jpeg = encoded(photo, "jpeg");
    const QString path = write(QStringLiteral("photo.jpg"), jpeg);
    const PictureRead whole = readPicture(path);
    const PictureRead fitted = readPictureToFit(path);
    ASSERT_EQ(whole.error, 0);
    ASSERT_EQ(fitted.error, 0) << fitted.reason.toStdString();
    EXPECT_EQ(whole.reduction, 1);
    EXPECT_EQ(whole.image.size(), QSize(2048, 1024));
    EXPECT_EQ(fitted.reduction, 2);
    EXPECT_EQ(fitted.image.size(), QSize(1024, 512));
    EXPECT_EQ(fitted.wholeSize(), QSize(2048, 1024));
    EXPECT_LT(meanChannelDifference(fitted.image, whole.image.scaled(1024, 512, Qt::IgnoreAspectRatio,
                                                                      Qt::SmoothTransformation)),
              2.0);

    ReadProgress progress;
    EXPECT_EQ(readPictureToFitReporting(path, progress).image, fitted.image);

    const PictureRead turned = readPictureToFit(write(QStringLiteral("turned.jpg"), withOrientation(jpeg, 6)));
    ASSERT_EQ(turned.error, 0) << turned.reason.toStdString();
    EXPECT_EQ(turned.wholeSize(), QSize(1024, 2048));
    EXPECT_EQ(turned.image, fitted.image.transformed(QTransform().rotate(90)));

    const PictureRead png = readPictureToFit(write(QStringLiteral("photo.png"), encoded(photo, "png")));
    EXPECT_EQ(png.reduction, 1);
    EXPECT_EQ(png.image.size(), QSize(2048, 1024));
}

// A camera's photo of more pixels than a picture read whole may have is read
// reduced to be fitted, as Import fits it; whole, it is still refused.
TEST_F(PictureFileTest, APhotoTooLargeToReadWholeIsReadReducedToFit)
{
    QImage photo(4608, 4096, QImage::Format_RGB32);
    photo.fill(qRgb(40, 90, 160));
    const QString path = write(QStringLiteral("camera.jpg"), encoded(photo, "jpeg"));
    const PictureRead whole = readPicture(path);
    EXPECT_EQ(whole.error, EFBIG);
    const PictureRead fitted = readPictureToFit(path);
    ASSERT_EQ(fitted.error, 0) << fitted.reason.toStdString();
    EXPECT_EQ(fitted.reduction, 8);
    EXPECT_EQ(fitted.image.size(), QSize(576, 512));
    EXPECT_EQ(fitted.wholeSize(), QSize(4608, 4096));
}
