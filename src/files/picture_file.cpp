#include "files/picture_file.h"

#include "core/fs_indexed_picture.h"
#include "core/palette.h"
#include "files/bitmap_file.h"
#include "files/file_access.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QtEndian>

namespace {

constexpr int allocationLimitMegabytes = static_cast<int>(maxPicturePixels * 4 / (1024 * 1024));

PictureRead refused(int error, const QString& reason)
{
    return {{}, error, reason};
}

PictureRead refusedAsTooLarge(QSize size)
{
    return refused(EFBIG, QStringLiteral("too large: %1 x %2").arg(size.width()).arg(size.height()));
}

bool tooLarge(QSize size)
{
    return static_cast<qint64>(size.width()) * size.height() > maxPicturePixels;
}

// Whether a PNG's chunks run whole up to its end chunk. Without this check a
// PNG cut short can come back from Qt with its missing rows left as whatever
// the memory held.
bool pngComplete(const QByteArray& bytes)
{
    constexpr qint64 signatureLength = 8;
    constexpr qint64 chunkFraming = 12; // length, type and checksum
    qint64 offset = signatureLength;
    while (offset + chunkFraming <= bytes.size()) {
        const auto dataLength = qFromBigEndian<quint32>(bytes.constData() + offset);
        const bool last = bytes.mid(offset + 4, 4) == "IEND";
        offset += chunkFraming + dataLength;
        if (last)
            return offset <= bytes.size();
    }
    return false;
}

PictureRead decodedBitmap(const QByteArray& bytes)
{
    const BitmapRead bitmap = decodeBitmap(bytes);
    switch (bitmap.error) {
    case 0:
        return {bitmap.image, 0, {}};
    case EFBIG:
        return refused(EFBIG, QStringLiteral("too large"));
    case endOfFileError:
        return refused(endOfFileError, QStringLiteral("truncated"));
    default:
        return refused(bitmap.error, QStringLiteral("not a picture Qt can read"));
    }
}

} // namespace

PictureRead decodePicture(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return refused(EINVAL, QStringLiteral("empty picture"));
    if (bytes.size() > maxPictureFileBytes)
        return refused(EFBIG, QStringLiteral("too large"));
    if (bytes.startsWith("BM"))
        return decodedBitmap(bytes);

    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(allocationLimitMegabytes);
    // A photo taken with the camera on its side is meant to be seen upright.
    reader.setAutoTransform(true);
    if (!reader.canRead())
        return refused(EINVAL, QStringLiteral("not a picture Qt can read"));
    const QSize declared = reader.size();
    if (declared.isValid() && declared.isEmpty())
        return refused(EINVAL, QStringLiteral("empty picture"));
    if (tooLarge(declared))
        return refusedAsTooLarge(declared);
    if (reader.format() == "png" && !pngComplete(bytes))
        return refused(endOfFileError, QStringLiteral("truncated"));

    const QImage image = reader.read();
    if (image.isNull())
        return refused(EINVAL, reader.errorString());
    // Some formats tell their size only by decoding.
    if (tooLarge(image.size()))
        return refusedAsTooLarge(image.size());
    return {image, 0, {}};
}

PictureRead readPicture(const QString& path)
{
    const FileBytes file = readFileHead(path, maxPictureFileBytes + 1);
    if (file.error != 0)
        return refused(file.error, qt_error_string(file.error));
    return decodePicture(file.bytes);
}

QByteArray encodeIndexedPng(const QImage& indexed8FsPalette)
{
    if (indexed8FsPalette.format() != QImage::Format_Indexed8)
        return {};
    // Writing the table afresh keeps another program's idea of it out of the file.
    QImage picture = fsIndexedImage(indexed8FsPalette.size());
    for (int y = 0; y < picture.height(); ++y) {
        const uchar* in = indexed8FsPalette.constScanLine(y);
        for (int x = 0; x < picture.width(); ++x) {
            if (in[x] >= paletteSize)
                return {};
        }
        std::copy(in, in + picture.width(), picture.scanLine(y));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(picture))
        return {};
    return bytes;
}
