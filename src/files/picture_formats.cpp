#include "files/picture_formats.h"

#include "core/palette.h"
#include "core/texture_codec.h"
#include "files/bitmap_file.h"
#include "files/canvas_png.h"
#include "files/file_access.h"

#include <QFileInfo>
#include <QImageReader>

namespace {

// A texture's 65,536 bytes as its FS indices, every byte kept; a file of
// another length is not a texture.
PictureRead readTexture(const QString& path)
{
    const FileBytes file = readFileHead(path, textureBytes + 1);
    if (file.error != 0)
        return {{}, file.error, qt_error_string(file.error)};
    if (file.bytes.size() != textureBytes)
        return {{}, EINVAL, QStringLiteral("not a texture of 65,536 bytes")};
    return {decodeTextureIndices(file.bytes, fsPalette()), 0, {}};
}

// FS indices keep every byte; colours become their lowest palette index.
QByteArray textureBytesOf(const QImage& picture)
{
    if (picture.format() == QImage::Format_Indexed8)
        return encodeTextureIndices(picture);
    return encodeTexture(picture, fsPalette()).bytes;
}

// The endings of the pictures Qt's image plugins read besides the table's.
// Texture names win over any plugin's: with KDE's image plugins installed Qt
// reads Fuji's .raf photos, and a texture named plane.raf stays a texture.
const QStringList& readOnlySuffixes()
{
    static const QStringList suffixes = [] {
        QStringList found;
        for (const QByteArray& format : QImageReader::supportedImageFormats()) {
            const QString suffix = QString::fromLatin1(format).toLower();
            if (!found.contains(suffix) && !isTextureName(QStringLiteral("x.") + suffix)
                && !pictureFormatFor(QStringLiteral("x.") + suffix))
                found.append(suffix);
        }
        return found;
    }();
    return suffixes;
}

QStringList patterns(FileDialogMode mode)
{
    QStringList found;
    for (const PictureFormat& format : pictureFormats())
        found.append(format.patterns());
    if (mode == FileDialogMode::Open || mode == FileDialogMode::Import) {
        for (const QString& suffix : readOnlySuffixes())
            found.append(QStringLiteral("*.") + suffix);
    }
    return found;
}

} // namespace

bool PictureFormat::names(const QString& path) const
{
    if (texture)
        return isTextureName(path);
    // A picture's name counts by its last letters alone, so "CESSNA.BMP" and
    // "cessnabmp" are both bitmaps.
    return std::any_of(suffixes.cbegin(), suffixes.cend(),
                       [&path](const QString& suffix) { return path.endsWith(suffix, Qt::CaseInsensitive); });
}

QStringList PictureFormat::patterns() const
{
    QStringList found;
    for (const QString& suffix : suffixes)
        found.append(QStringLiteral("*.") + suffix);
    return found;
}

const std::vector<PictureFormat>& fileFormats()
{
    // Both picture formats read whatever picture the file holds, whatever its
    // name says.
    static const std::vector<PictureFormat> formats {
        {true, {QStringLiteral("?af"), QStringLiteral("r8"), QStringLiteral("txr")}, readTexture, textureBytesOf},
        {false, {QStringLiteral("bmp")}, readPicture, encodeBitmap},
        {false, {QStringLiteral("png")}, readPicture, encodeCanvasPng},
    };
    return formats;
}

const PictureFormat& textureFormat()
{
    return fileFormats().front();
}

const std::vector<PictureFormat>& pictureFormats()
{
    static const std::vector<PictureFormat> formats(fileFormats().begin() + 1, fileFormats().end());
    return formats;
}

const PictureFormat* pictureFormatFor(const QString& path)
{
    for (const PictureFormat& format : pictureFormats()) {
        if (format.names(path))
            return &format;
    }
    return nullptr;
}

bool isReadOnlyPictureName(const QString& path)
{
    // These go by a whole ending after a dot: "my.jpg", never "myjpg".
    return !pictureFormatFor(path) && readOnlySuffixes().contains(QFileInfo(path).suffix().toLower());
}

bool isTextureName(const QString& path)
{
    const QString name = QFileInfo(path).fileName().toLower();
    if (name.endsWith(QStringLiteral(".r8")) || name.endsWith(QStringLiteral(".txr")))
        return true;
    // *.?af: any one character between the dot and "af".
    return name.size() >= 4 && name.endsWith(QStringLiteral("af")) && name[name.size() - 4] == QLatin1Char('.');
}

QString fileDialogFilter(FileDialogMode mode)
{
    // Bitmaps made for the simulator show beside the textures, in the order
    // the form's filter has always listed them: *.?af *.r8 *.bmp *.txr.
    QStringList texturePatterns = textureFormat().patterns();
    texturePatterns.insert(std::min<qsizetype>(2, texturePatterns.size()), QStringLiteral("*.bmp"));
    const QString textures = QStringLiteral("FS Textures (%1)").arg(texturePatterns.join(QLatin1Char(' ')));
    const QString pictures = QStringLiteral("Pictures (%1)").arg(patterns(mode).join(QLatin1Char(' ')));
    const QString all = QStringLiteral("All files (*)");
    switch (mode) {
    case FileDialogMode::Open:
    case FileDialogMode::Save:
        return QStringList {textures, pictures, all}.join(QStringLiteral(";;"));
    case FileDialogMode::Import:
        return QStringList {pictures, all}.join(QStringLiteral(";;"));
    case FileDialogMode::Export:
        break;
    }
    return QStringLiteral("PNG pictures (*.png)");
}
