#include "convert_fixture.h"
#include "core/palette.h"
#include "core/texture_codec.h"
#include "files/picture_file.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImageWriter>
#include <QRandomGenerator>
#include <algorithm>

namespace {

// Inputs made the same way on every run, so that what the converter makes of
// them can be pinned: a faster converter must not change a single byte.
QByteArray pinnedEveryByteTexture(quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(textureBytes, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = static_cast<char>(random.bounded(256)); // scenery bytes too
    return bytes;
}

// A photo-like picture: smooth gradients with noise over them, every colour
// different from its neighbours, with an alpha channel when asked.
QImage pinnedPhotoLike(int width, int height, quint32 seed, bool alpha)
{
    QRandomGenerator random(seed);
    QImage picture(width, height, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int noise = static_cast<int>(random.bounded(24));
            line[x] = qRgba((x * 255 / width + noise) & 0xFF, (y * 255 / height + noise) & 0xFF,
                            ((x + y) * 127 / (width + height) + 2 * noise) & 0xFF,
                            alpha ? (x * 7 + y * 3) & 0xFF : 0xFF);
        }
    }
    return picture;
}

// The same with 16 bits a channel, each of them its own: a picture at 8 bits
// widened would round back to itself whatever the rounding.
QImage pinnedDeepPhotoLike(int width, int height, quint32 seed)
{
    QRandomGenerator random(seed);
    QImage picture(width, height, QImage::Format_RGBX64);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgba64*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const auto level = [&random](int from, int span) {
                return static_cast<quint16>(std::clamp(from + static_cast<int>(random.bounded(span)), 0, 65535));
            };
            // One draw after another, blue first, as the digests were taken:
            // the order of a call's arguments is the compiler's choice.
            const quint16 blue = level((x + y) * 32767 / (width + height), 12000);
            const quint16 green = level(y * 65535 / height, 6000);
            const quint16 red = level(x * 65535 / width, 6000);
            line[x] = QRgba64::fromRgba64(red, green, blue, 65535);
        }
    }
    return picture;
}

QByteArray pinnedInputBytes(const QImage& picture, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(90);
    EXPECT_TRUE(writer.write(picture)) << format;
    return bytes;
}

std::string pinnedDigest(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(16).toStdString();
}

// The digests were taken from the converter's output before it was made
// faster. A JPEG's pixels depend on the JPEG library that decodes it, so
// a digest pins them only with the library they were taken with.
TEST_F(ConvertTest, OutputsStayByteForByteAsTheyWere)
{
    write(QStringLiteral("scenery.oaf"), pinnedEveryByteTexture(1));
    write(QStringLiteral("fs.png"), encodeIndexedPng(decodeTextureIndices(pinnedEveryByteTexture(2), Palette())));
    write(QStringLiteral("photo.png"), pinnedInputBytes(pinnedPhotoLike(300, 200, 3, false), "png"));
    write(QStringLiteral("alpha.png"), pinnedInputBytes(pinnedPhotoLike(256, 256, 4, true), "png"));
    write(QStringLiteral("photo.jpg"), pinnedInputBytes(pinnedPhotoLike(640, 480, 5, false), "jpeg"));
    write(QStringLiteral("photo.bmp"), pinnedInputBytes(pinnedPhotoLike(100, 120, 6, false), "bmp"));
    write(QStringLiteral("square.bmp"), pinnedInputBytes(pinnedPhotoLike(256, 256, 7, false), "bmp"));
    write(QStringLiteral("even.png"), pinnedInputBytes(pinnedPhotoLike(256, 256, 8, false), "png"));
    write(QStringLiteral("deep.png"), pinnedInputBytes(pinnedDeepPhotoLike(256, 256, 9), "png"));

    struct Case {
        QStringList arguments;
        const char* output;
        const char* digest;
    };
    const Case cases[] {
        {{"scenery.oaf", "-o", "scenery.png"}, "scenery.png", "6a91269e708805a1"},
        {{"scenery.oaf", "-o", "scenery.bmp"}, "scenery.bmp", "3eeb2010b53141ba"},
        {{"--thumbnail", "128", "scenery.oaf", "thumb.png"}, "thumb.png", "a35d41cb872117ba"},
        {{"fs.png", "-o", "fs.oaf"}, "fs.oaf", "1cafc4c1d348c00f"},
        {{"photo.png", "-o", "photo-smooth.oaf"}, "photo-smooth.oaf", "0039a8be324c5b0a"},
        {{"--fit", "nearest", "photo.png", "-o", "photo-nearest.oaf"}, "photo-nearest.oaf", "b84df920b7450d53"},
        {{"--fit", "none", "--dither", "photo.png", "-o", "photo-none.oaf"}, "photo-none.oaf", "c8b4a4c022e4453c"},
        {{"--dither", "alpha.png", "-o", "alpha.oaf"}, "alpha.oaf", "b4b32c077439a001"},
        {{"alpha.png", "-o", "alpha-nearest.oaf"}, "alpha-nearest.oaf", "784911b3f7826083"},
        {{"--fit", "nearest", "photo.jpg", "-o", "jpeg-nearest.oaf"}, "jpeg-nearest.oaf", "645bdbfb290e8543"},
        {{"--dither", "photo.jpg", "-o", "jpeg-dither.oaf"}, "jpeg-dither.oaf", "85f580683e525500"},
        {{"photo.bmp", "-o", "bmp.oaf"}, "bmp.oaf", "8a8411a466a32a60"},
        {{"--dither", "square.bmp", "-o", "square.oaf"}, "square.oaf", "4f21ac584afbf71b"},
        {{"square.bmp", "-o", "square.png"}, "square.png", "8a632230c41ad57c"},
        {{"even.png", "-o", "even-nearest.oaf"}, "even-nearest.oaf", "06b8a4e332ea80bb"},
        {{"--dither", "even.png", "-o", "even-dither.oaf"}, "even-dither.oaf", "50f5dc7548587573"},
        {{"deep.png", "-o", "deep-nearest.oaf"}, "deep-nearest.oaf", "808427a8b8e807a8"},
        {{"--dither", "deep.png", "-o", "deep-dither.oaf"}, "deep-dither.oaf", "081a3be06089a490"},
        {{"--dither", "alpha.png", "-o", "alpha.bmp"}, "alpha.bmp", "02223fa6bd06448c"},
    };
    for (const Case& each : cases) {
        const ConvertRun run = convert(each.arguments);
        EXPECT_EQ(run.status, 0) << each.output << ": " << run.err.toStdString();
        EXPECT_EQ(pinnedDigest(read(QString::fromLatin1(each.output))), each.digest) << each.output;
    }
}

} // namespace
