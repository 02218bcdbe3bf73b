#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <atomic>

// The largest picture taken from outside: far more than a 256 x 256 canvas
// needs, and 64 MB as RGB32. Qt's readers get that size at the bytes a pixel
// they decode the picture to (8 for 16 bits a channel) as their allocation
// limit, so a picture whose header lies about its size cannot make them
// allocate more. Bitmaps keep their own, smaller limit (bitmap_file.h).
inline constexpr qint64 maxPicturePixels = 4096 * 4096;

// The largest picture file read: a picture of the largest size at 8 bytes a
// pixel (16-bit RGBA, uncompressed).
inline constexpr qint64 maxPictureFileBytes = maxPicturePixels * 8 + 64 * 1024;

// A picture as decoded, in whatever format its file had; it reaches a canvas
// only through canvasPicture (canvas_picture.h) or definedPicture. When it
// cannot be had, `error` is an errno (EINVAL for what is not a picture or is
// damaged, EFBIG for one too large, ENODATA for one cut short, or the
// system's own when the file cannot be read) and `reason` says why in a few
// words for the message. Nothing partly decoded is ever returned.
struct PictureRead {
    QImage image;
    int error = 0;
    QString reason;
    // Read to be fitted (readPictureToFit), a large JPEG comes decoded at
    // 1/reduction of its size on each side; 1 for every other picture.
    int reduction = 1;
    // The picture's own size, whatever it was decoded at.
    QSize wholeSize() const { return image.size() * reduction; }
};

// How far the decoding of a picture has come, shared with the thread that
// reads it: the share of the file's bytes the decoder has taken so far, in
// percent. Setting `stop` from another thread makes the read give up at the
// decoder's next request for bytes, refused with ECANCELED.
struct ReadProgress {
    std::atomic<int> percent {0};
    std::atomic<bool> stop {false};
};

// Reads a picture file of any format Qt's image plugins read, recognised by
// its contents, not its name. Bitmaps go through readBitmap's own checks.
PictureRead readPicture(const QString& path);
// The same, reporting how far it has come and stopping when told.
PictureRead readPictureReporting(const QString& path, ReadProgress& progress);

// The same for a picture that will only be scaled down onto the 256 x 256
// canvas (the converter's fits, Import's framings other than its own size). A
// JPEG much larger than the canvas is then decoded at 1/2, 1/4 or 1/8 of its
// size (see fitReduction), which costs a fraction of the time and memory and
// changes the fitted picture only a little; every other picture is read as
// readPicture reads it.
PictureRead readPictureToFit(const QString& path);
PictureRead readPictureToFitReporting(const QString& path, ReadProgress& progress);

// The reduction a JPEG of `size` is decoded at when it is to be fitted: the
// greatest of 1, 2, 4 and 8 that divides both sides and leaves the shorter
// side at least twice the canvas's.
int fitReduction(QSize size);

// The same for the bytes of a picture file held in memory, such as a picture
// on the clipboard.
PictureRead decodePicture(const QByteArray& bytes);

// The picture as the bytes of a file in Qt's `format` ("png", "bmp"), or
// nothing if it cannot be encoded.
QByteArray encodePicture(const QImage& picture, const char* format);

// The bytes of an 8-bit palette PNG of an FS-indexed picture
// (fs_indexed_picture.h): its colour table is the whole FS palette in index
// order, duplicates kept, so every index reads back as itself. Nothing when
// the picture is not Format_Indexed8 with values below 128.
QByteArray encodeIndexedPng(const QImage& indexed8FsPalette);
