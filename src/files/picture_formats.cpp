#include "files/picture_formats.h"

#include "files/bitmap_file.h"

const std::vector<PictureFormat>& pictureFormats()
{
    static const std::vector<PictureFormat> formats {
        {{QStringLiteral("bmp")}, readBitmap, encodeBitmap},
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

QString fileDialogFilter()
{
    QStringList patterns;
    for (const PictureFormat& format : pictureFormats()) {
        for (const QString& suffix : format.suffixes)
            patterns.append(QStringLiteral("*.") + suffix);
    }
    return QStringLiteral("FS Textures (*.?af *.r8 %1 *.txr)").arg(patterns.join(QLatin1Char(' ')));
}
