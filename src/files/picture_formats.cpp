#include "files/picture_formats.h"

#include "files/bitmap_file.h"
#include "files/canvas_png.h"

#include <QFileInfo>
#include <QImageReader>

namespace {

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
    for (const PictureFormat& format : pictureFormats()) {
        for (const QString& suffix : format.suffixes)
            found.append(QStringLiteral("*.") + suffix);
    }
    if (mode == FileDialogMode::Open || mode == FileDialogMode::Import) {
        for (const QString& suffix : readOnlySuffixes())
            found.append(QStringLiteral("*.") + suffix);
    }
    return found;
}

} // namespace

const std::vector<PictureFormat>& pictureFormats()
{
    // Both read whatever picture the file holds, whatever its name says.
    static const std::vector<PictureFormat> formats {
        {{QStringLiteral("bmp")}, readPicture, encodeBitmap},
        {{QStringLiteral("png")}, readPicture, encodeCanvasPng},
    };
    return formats;
}

const PictureFormat* pictureFormatFor(const QString& path)
{
    // A name counts by its last letters alone, so "CESSNA.BMP" and
    // "cessnabmp" are both bitmaps.
    for (const PictureFormat& format : pictureFormats()) {
        for (const QString& suffix : format.suffixes) {
            if (path.endsWith(suffix, Qt::CaseInsensitive))
                return &format;
        }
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
    const QString textures = QStringLiteral("FS Textures (*.?af *.r8 *.txr)");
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
