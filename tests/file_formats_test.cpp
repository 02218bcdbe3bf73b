/*
 * Tests the table of file formats. Each row writes a seeded random FS index picture to a temporary
 * file under a name built from its first suffix, reads it back, and must give the same texture
 * bytes. The texture row recognises names only by their whole ending, and a texture file of the
 * wrong length is refused with an error and a reason.
 */
#include "core/fs_indexed_picture.h"
#include "core/palette.h"
#include "core/texture_codec.h"
#include "files/picture_formats.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Every index 0 to 127 at random places, the repeated greys 122 to 127 too.
QImage randomIndices()
{
    QImage indices = fsIndexedImage(QSize(canvasSize, canvasSize));
    // A fixed seed makes every run write the same picture, so a failure repeats.
    QRandomGenerator random(7);
    for (int y = 0; y < canvasSize; ++y) {
        for (int x = 0; x < canvasSize; ++x)
            indices.setPixel(x, y, random.bounded(paletteSize));
    }
    return indices;
}

// A name of the format: "sample.oaf" for "?af".
QString sampleName(const PictureFormat& format)
{
    return QStringLiteral("sample.") + QString(format.suffixes.front()).replace(QLatin1Char('?'), QLatin1Char('o'));
}

} // namespace

// Each row of the table writes FS indices and reads them back index for
// index, so a texture that goes out in any format the table knows comes back
// byte for byte.
TEST(FileFormats, EveryRowRoundTripsEveryIndex)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QImage indices = randomIndices();
    // The table holds the texture row plus one row for each picture format; a missing or extra row
    // stops the test here.
    ASSERT_EQ(fileFormats().size(), pictureFormats().size() + 1);
    for (const PictureFormat& format : fileFormats()) {
        const QString path = folder.filePath(sampleName(format));
        SCOPED_TRACE(path.toStdString());
        EXPECT_TRUE(format.names(path));
        const QByteArray bytes = format.encode(indices);
        ASSERT_FALSE(bytes.isEmpty());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
        file.close();

        const PictureRead read = format.read(path);
        ASSERT_EQ(read.error, 0) << read.reason.toStdString();
        // The image read back is turned into FS indices again before comparing; a row that loses
        // the indexing fails here.
        const std::optional<QImage> back = fsIndexedPicture(read.image);
        ASSERT_TRUE(back.has_value());
        // Compares the bytes a texture save would write, not the images themselves.
        EXPECT_EQ(encodeTextureIndices(*back), encodeTextureIndices(indices));
    }
}

TEST(FileFormats, TexturesAreTheFirstRowAndGoByTheirWholeEnding)
{
    const PictureFormat& textures = textureFormat();
    EXPECT_TRUE(textures.texture);
    for (const char* name : {"plane.oaf", "PLANE.PAF", "a.r8", "b.TXR"})
        EXPECT_TRUE(textures.names(QString::fromLatin1(name))) << name;
    // No dot before the ending, the ending not last, a longer ending, or a picture suffix: none of
    // these is a texture.
    for (const char* name : {"oaf", "plane.oaf.png", "plane.raff", "x.bmp"})
        EXPECT_FALSE(textures.names(QString::fromLatin1(name))) << name;
    EXPECT_EQ(textures.patterns(), (QStringList {"*.?af", "*.r8", "*.txr"}));
}

TEST(FileFormats, ATextureOfAnotherLengthIsRefused)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("short.oaf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // One byte short of a texture: the read must give an error, no image and a reason.
    file.write(QByteArray(textureBytes - 1, '\x05'));
    file.close();
    const PictureRead read = textureFormat().read(path);
    EXPECT_NE(read.error, 0);
    EXPECT_TRUE(read.image.isNull());
    EXPECT_FALSE(read.reason.isEmpty());
}
