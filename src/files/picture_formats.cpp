#include "files/picture_formats.h"

#include "core/palette_snap.h"
#include "files/bitmap_file.h"

#include <QFileInfo>

namespace {

// A PNG is always written as palette indices, so another editor sees the FS
// palette; a picture in colours (the canvas) takes each colour's index, the
// lowest where two share it.
QByteArray encodePng(const QImage& picture)
{
    if (picture.format() == QImage::Format_Indexed8)
        return encodeIndexedPng(picture);
    static const Palette palette;
    return encodeIndexedPng(snapToPaletteIndices(picture, palette, SnapMethod::Nearest));
}

} // namespace

const std::vector<PictureFormat>& pictureFormats()
{
    static const std::vector<PictureFormat> formats {
        { { QStringLiteral("bmp") }, readBitmap, encodeBitmap },
        { { QStringLiteral("png") }, readPicture, encodePng },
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

bool isTextureName(const QString& path)
{
    const QString name = QFileInfo(path).fileName().toLower();
    if (name.endsWith(QStringLiteral(".r8")) || name.endsWith(QStringLiteral(".txr")))
        return true;
    // *.?af: any one character between the dot and "af".
    return name.size() >= 4 && name.endsWith(QStringLiteral("af"))
        && name[name.size() - 4] == QLatin1Char('.');
}

QString fileDialogFilter()
{
    QStringList patterns;
    for (const PictureFormat& format : pictureFormats()) {
        for (const QString& suffix : format.suffixes)
            patterns.append(QStringLiteral("*.") + suffix);
    }
    return QStringLiteral("FS Textures (*.?af *.r8 %1 *.txr)").arg(patterns.join(QLatin1Char(' ')));
}
