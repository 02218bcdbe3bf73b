#include "files/picture_formats.h"

#include "files/bitmap_file.h"
#include "files/canvas_png.h"

#include <QImageReader>

namespace {

// Texture names win over any plugin's: with KDE's image plugins installed Qt
// reads Fuji's .raf photos, and a texture named plane.raf must stay a texture.
bool namesTextures(const QString& suffix)
{
    return (suffix.size() == 3 && suffix.endsWith(QLatin1String("af"))) || suffix == QLatin1String("r8")
        || suffix == QLatin1String("txr");
}

std::vector<PictureFormat> buildFormats()
{
    std::vector<PictureFormat> formats {
        {{QStringLiteral("png")}, false, readPicture, encodeCanvasPng},
        {{QStringLiteral("bmp")}, true, readPicture, encodeBitmap},
    };
    QStringList known {QStringLiteral("png"), QStringLiteral("bmp")};
    for (const QByteArray& format : QImageReader::supportedImageFormats()) {
        const QString suffix = QString::fromLatin1(format).toLower();
        if (known.contains(suffix) || namesTextures(suffix))
            continue;
        known.append(suffix);
        formats.push_back({{suffix}, false, readPicture, {}});
    }
    return formats;
}

QStringList patterns(FileDialogMode mode)
{
    QStringList found;
    for (const PictureFormat& format : pictureFormats()) {
        if (mode == FileDialogMode::Save && !format.encode)
            continue;
        for (const QString& suffix : format.suffixes)
            found.append(QStringLiteral("*.") + suffix);
    }
    return found;
}

} // namespace

const std::vector<PictureFormat>& pictureFormats()
{
    static const std::vector<PictureFormat> formats = buildFormats();
    return formats;
}

const PictureFormat* pictureFormatFor(const QString& path)
{
    // A dotted ending is looked for first, so that "skin.wbmp" is not taken
    // for a bitmap by its last letters.
    for (const PictureFormat& format : pictureFormats()) {
        for (const QString& suffix : format.suffixes) {
            if (path.endsWith(QLatin1Char('.') + suffix, Qt::CaseInsensitive))
                return &format;
        }
    }
    for (const PictureFormat& format : pictureFormats()) {
        for (const QString& suffix : format.suffixes) {
            if (format.bareSuffix && path.endsWith(suffix, Qt::CaseInsensitive))
                return &format;
        }
    }
    return nullptr;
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
