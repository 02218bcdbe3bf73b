#include "files/bitmap_file.h"

#include "files/file_access.h"
#include "files/picture_file.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

namespace {

// A bitmap of the largest size at 32 bits a pixel, with room for headers.
constexpr qint64 maxBitmapFileBytes = maxBitmapPixels * 4 + 64 * 1024;

constexpr qint64 fileHeaderSize = 14;
constexpr quint32 coreHeaderSize = 12; // the old OS/2 header with 16-bit sizes
constexpr quint32 infoHeaderSize = 40;

enum Compression : quint32 { uncompressed = 0, rle8 = 1, rle4 = 2, bitFields = 3 };

// What the headers of a bitmap file say about the pixels that follow.
struct BitmapHeader {
    qint64 width = 0;
    qint64 height = 0; // negative for rows stored top-down
    int bitsPerPixel = 0;
    quint32 compression = uncompressed;
    qint64 pixelDataStart = 0;

    bool runLengthEncoded() const { return compression == rle8 || compression == rle4; }
    bool rowsStoredWhole() const { return compression == uncompressed || compression == bitFields; }

    // The bytes an uncompressed picture needs: rows padded to whole 32-bit
    // words, from the start of the pixel data.
    qint64 neededLength() const
    {
        const qint64 stride = (width * bitsPerPixel + 31) / 32 * 4;
        return pixelDataStart + stride * std::abs(height);
    }
};

template <typename T>
T little(const QByteArray& bytes, qint64 offset)
{
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

std::optional<BitmapHeader> parseHeader(const QByteArray& bytes)
{
    if (bytes.size() < fileHeaderSize + 4 || !bytes.startsWith("BM"))
        return std::nullopt;
    const auto pixelDataOffset = little<quint32>(bytes, 10);
    const auto headerSize = little<quint32>(bytes, 14);
    BitmapHeader header;
    qint64 colourEntrySize = 4;
    quint32 coloursUsed = 0;
    if (headerSize == coreHeaderSize && bytes.size() >= fileHeaderSize + coreHeaderSize) {
        header.width = little<quint16>(bytes, 18);
        header.height = little<quint16>(bytes, 20);
        header.bitsPerPixel = little<quint16>(bytes, 24);
        colourEntrySize = 3;
    } else if (headerSize >= infoHeaderSize && bytes.size() >= fileHeaderSize + infoHeaderSize) {
        header.width = little<qint32>(bytes, 18);
        header.height = little<qint32>(bytes, 22);
        header.bitsPerPixel = little<quint16>(bytes, 28);
        header.compression = little<quint32>(bytes, 30);
        coloursUsed = little<quint32>(bytes, 46);
    } else {
        return std::nullopt;
    }
    if (header.width <= 0 || header.height == 0 || header.bitsPerPixel <= 0)
        return std::nullopt;

    // The reader goes on after the colour table (and the colour masks of a
    // bit-field picture) when the pixel data offset points before them.
    const qint64 colours = coloursUsed != 0 ? coloursUsed : header.bitsPerPixel <= 8 ? 1 << header.bitsPerPixel : 0;
    const qint64 masks = header.compression == bitFields && headerSize == infoHeaderSize ? 12 : 0;
    const qint64 tablesEnd = fileHeaderSize + headerSize + masks + colours * colourEntrySize;
    header.pixelDataStart = std::max<qint64>(pixelDataOffset, tablesEnd);
    return header;
}

// Whether the runs of a compressed picture reach their end (the end code, or
// the end of the last row) inside the file.
bool runsEndInsideFile(const QByteArray& bytes, const BitmapHeader& header)
{
    const qint64 rows = std::abs(header.height);
    qint64 at = header.pixelDataStart;
    const auto byteAt = [&bytes](qint64 offset) { return static_cast<quint8>(bytes[offset]); };
    for (qint64 row = 0; row < rows;) {
        if (at + 2 > bytes.size())
            return false;
        const quint8 count = byteAt(at);
        const quint8 code = byteAt(at + 1);
        at += 2;
        if (count != 0)
            continue; // a run of count pixels
        if (code == 0) { // end of the row
            ++row;
        } else if (code == 1) { // end of the picture
            return true;
        } else if (code == 2) { // a jump right and up
            if (at + 2 > bytes.size())
                return false;
            row = std::min(row + byteAt(at + 1), rows - 1);
            at += 2;
        } else { // code pixels given one by one, padded to a 16-bit word
            const qint64 length = header.compression == rle4 ? (code + 1) / 2 : code;
            at += (length + 1) / 2 * 2;
        }
    }
    return at <= bytes.size();
}

// Qt reads pixels of a compressed picture into a byte it never set when the
// file ends inside a run. Zeros after the runs are end-of-row codes: whatever
// Qt made of the runs, it finishes every row before it reaches the end.
QByteArray withEndOfRowCodes(QByteArray bytes, const BitmapHeader& header)
{
    constexpr qint64 longestCode = 2 + 256;
    bytes.append(QByteArray(2 * std::abs(header.height) + longestCode, '\0'));
    return bytes;
}

} // namespace

PictureRead readBitmap(const QString& path)
{
    const FileBytes file = readFileHead(path, maxBitmapFileBytes + 1);
    if (file.error != 0)
        return {{}, file.error, {}};
    return decodeBitmap(file.bytes);
}

PictureRead decodeBitmap(QByteArray bytes)
{
    if (bytes.size() > maxBitmapFileBytes)
        return {{}, EFBIG, {}};

    const std::optional<BitmapHeader> header = parseHeader(bytes);
    if (!header)
        return {{}, EINVAL, {}};
    if (header->width * std::abs(header->height) > maxBitmapPixels)
        return {{}, EFBIG, {}};
    // Qt reads a truncated picture "successfully", leaving the rows it never
    // read as whatever the memory held.
    if (header->rowsStoredWhole() && bytes.size() < header->neededLength())
        return {{}, endOfFileError, {}};
    if (header->runLengthEncoded()) {
        if (!runsEndInsideFile(bytes, *header))
            return {{}, endOfFileError, {}};
        bytes = withEndOfRowCodes(std::move(bytes), *header);
    }

    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    QImage image;
    // Runs of a compressed picture may skip pixels; Qt fills in a picture of
    // the right size and format that it is given, so those pixels keep index
    // 0 instead of stale memory.
    if (header->runLengthEncoded()) {
        image = QImage(static_cast<int>(header->width), static_cast<int>(std::abs(header->height)),
                       QImage::Format_Indexed8);
        image.fill(0);
    }
    if (!reader.read(&image))
        return {{}, EINVAL, {}};
    return {image, 0, {}};
}

QByteArray encodeBitmap(const QImage& picture)
{
    return encodePicture(picture, "bmp");
}
