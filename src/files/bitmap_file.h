#pragma once

#include <QImage>
#include <QString>

// The largest picture Open takes as a bitmap: far more than a 256 x 256
// canvas shows, and small enough (16 MB as 32-bit pixels) that a header
// claiming a huge size is refused instead of allocated.
inline constexpr qint64 maxBitmapPixels = 2048 * 2048;

struct BitmapRead {
    QImage image;
    int error = 0; // errno, 0 when the picture was read
};

// Reads a plain bitmap (.bmp) file. A file that cannot be read gives its
// errno; one that is not a bitmap EINVAL, one that is too large EFBIG, and
// one shorter than its header says the end-of-file error (file_access.h).
BitmapRead readBitmap(const QString& path);

// The same checks and reading for the bytes of a bitmap file held in memory,
// such as a bitmap on the clipboard: a truncated one is refused in the same
// way, never drawn with rows of whatever the memory held.
BitmapRead decodeBitmap(QByteArray bytes);

// The picture as the bytes of a bitmap file, or nothing if it cannot be
// encoded.
QByteArray encodeBitmap(const QImage& picture);

// Open and Save treat a path as a bitmap when its last three letters, in any
// case, are "BMP".
inline bool namesBitmap(const QString& path)
{
    return path.right(3).compare(QLatin1String("BMP"), Qt::CaseInsensitive) == 0;
}
