#pragma once

#include "files/picture_formats.h"

#include <QImage>
#include <QString>

// The largest picture Open takes as a bitmap: far more than a 256 x 256
// canvas shows, and small enough (16 MB as 32-bit pixels) that a header
// claiming a huge size is refused instead of allocated.
inline constexpr qint64 maxBitmapPixels = 2048 * 2048;

// Reads a plain bitmap (.bmp) file. A file that cannot be read gives its
// errno; one that is not a bitmap EINVAL, one that is too large EFBIG, and
// one shorter than its header says the end-of-file error (file_access.h).
PictureRead readBitmap(const QString& path);

// The same checks and reading for the bytes of a bitmap file held in memory,
// such as a bitmap on the clipboard: a truncated one is refused in the same
// way, never drawn with rows of whatever the memory held.
PictureRead decodeBitmap(QByteArray bytes);

// The picture as the bytes of a bitmap file, or nothing if it cannot be
// encoded.
QByteArray encodeBitmap(const QImage& picture);
