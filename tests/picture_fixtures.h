#pragma once

// Pictures and picture files made byte by byte, for the cases that decide
// whether an outside picture can put undefined bytes on the canvas.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QList>
#include <QRect>
#include <QRandomGenerator>
#include <QtEndian>
#include <algorithm>
#include <functional>

// An uncompressed 8-bit bitmap, rows stored bottom-up, whose header declares
// exactly the colours of `table`, whatever values the pixels use.
inline QByteArray indexedBitmapBytes(int width, int height, const QList<QRgb>& table,
                                     const std::function<int(int x, int y)>& value)
{
    const int stride = (width + 3) / 4 * 4;
    const int pixelStart = 14 + 40 + 4 * static_cast<int>(table.size());
    QByteArray bytes(pixelStart + stride * height, '\0');
    char* at = bytes.data();
    bytes[0] = 'B';
    bytes[1] = 'M';
    qToLittleEndian<quint32>(static_cast<quint32>(bytes.size()), at + 2);
    qToLittleEndian<quint32>(static_cast<quint32>(pixelStart), at + 10);
    qToLittleEndian<quint32>(40, at + 14);
    qToLittleEndian<qint32>(width, at + 18);
    qToLittleEndian<qint32>(height, at + 22);
    qToLittleEndian<quint16>(1, at + 26);
    qToLittleEndian<quint16>(8, at + 28);
    qToLittleEndian<quint32>(static_cast<quint32>(stride * height), at + 34);
    qToLittleEndian<quint32>(static_cast<quint32>(table.size()), at + 46);
    for (int i = 0; i < table.size(); ++i) {
        char* entry = at + 54 + 4 * i;
        entry[0] = static_cast<char>(qBlue(table[i]));
        entry[1] = static_cast<char>(qGreen(table[i]));
        entry[2] = static_cast<char>(qRed(table[i]));
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            bytes[pixelStart + (height - 1 - y) * stride + x] = static_cast<char>(value(x, y));
    }
    return bytes;
}

// The hostile bitmap: 9 x 3 pixels that declare two colours but use values
// up to 255. Complete, so it passes every length check.
inline const QList<QRgb> shortTable = {qRgb(200, 0, 0), qRgb(0, 0, 200)};
inline int beyondTheTable(int x, int y)
{
    return (x + 9 * y) * 255 / 26; // 0, 9, ... 255
}
inline QByteArray shortTableBitmap()
{
    return indexedBitmapBytes(9, 3, shortTable, beyondTheTable);
}

inline QByteArray encoded(const QImage& picture, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, format).write(picture);
    return bytes;
}

// The PNG chunk checksum (CRC-32 of the type and data).
inline quint32 pngChecksum(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= static_cast<quint8>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline QByteArray pngChunk(const QByteArray& type, const QByteArray& data)
{
    QByteArray length(4, '\0');
    qToBigEndian<quint32>(static_cast<quint32>(data.size()), length.data());
    QByteArray checksum(4, '\0');
    qToBigEndian<quint32>(pngChecksum(type + data), checksum.data());
    return length + type + data + checksum;
}

// An 8-bit RGB PNG of the given size with the given chunks after its header.
inline QByteArray rgbPng(quint32 width, quint32 height, const QByteArray& chunks, int bitsPerChannel = 8,
                         int colourType = 2)
{
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(width, header.data());
    qToBigEndian<quint32>(height, header.data() + 4);
    header[8] = static_cast<char>(bitsPerChannel);
    header[9] = static_cast<char>(colourType); // 2 RGB, 6 RGBA
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + chunks + pngChunk("IEND", {});
}

// A PNG whose header claims the given size and that has no pixel data: its
// chunks are whole, it only lies about what follows.
inline QByteArray pngClaiming(quint32 width, quint32 height)
{
    return rgbPng(width, height, {});
}

// A black RGB PNG, made directly: Qt's writer takes seconds over a large one.
inline QByteArray blackPng(quint32 width, quint32 height)
{
    const QByteArray rows = QByteArray(1 + 3 * static_cast<qsizetype>(width), '\0').repeated(height);
    return rgbPng(width, height, pngChunk("IDAT", qCompress(rows, 1).mid(4))); // qCompress puts a length first
}

// A black PNG of 16 bits a channel, RGB or (with `alpha`) opaque RGBA. Tests
// compress fast; a file kept in the repository is worth the best compression
// (a quarter of the size at 2900 x 2900).
inline QByteArray black16BitPng(quint32 width, quint32 height, bool alpha, int compression = 1)
{
    const int channels = alpha ? 4 : 3;
    QByteArray row(1 + 2 * channels * static_cast<qsizetype>(width), '\0');
    if (alpha) {
        for (quint32 x = 0; x < width; ++x)
            row[1 + 8 * x + 6] = row[1 + 8 * x + 7] = '\xFF';
    }
    return rgbPng(width, height, pngChunk("IDAT", qCompress(row.repeated(height), compression).mid(4)), 16, alpha ? 6 : 2);
}

// Smooth gradients with noise, like a photo: most pixels differ from their
// neighbours, and every run of the test makes the same one.
inline QImage photoLike(int width, int height, quint32 seed = 1)
{
    QRandomGenerator random(seed);
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const auto noisy = [&](int level) { return std::clamp(level + random.bounded(-12, 13), 0, 255); };
            line[x] = qRgb(noisy(x * 255 / width), noisy(y * 255 / height), noisy((x + y) * 255 / (width + height)));
        }
    }
    return picture;
}

// The four colours of gifBytes's table, and the colour of each pixel.
inline const QList<QRgb> gifColours = {qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(255, 0, 0), qRgb(0, 0, 255)};
inline int gifColourAt(int x, int y, int frame)
{
    return (x + 2 * y + frame) % 4;
}

// A GIF of `frames` pictures, made byte by byte: Qt writes no GIF. Its
// compression is kept trivial: a clear code before every second pixel keeps
// every code 3 bits wide. Each frame covers `frameArea` (the whole picture
// when empty), and with `ownColours` brings a colour table of its own (the
// same four colours).
inline QByteArray gifBytes(int width, int height, int frames, QRect frameArea = {}, bool ownColours = false)
{
    if (frameArea.isEmpty())
        frameArea = QRect(0, 0, width, height);
    QByteArray bytes("GIF89a");
    const auto put16 = [&bytes](int value) {
        bytes += static_cast<char>(value & 0xFF);
        bytes += static_cast<char>(value >> 8);
    };
    put16(width);
    put16(height);
    bytes += '\xF1'; // a global table of 4 colours
    bytes += '\0';
    bytes += '\0';
    const auto putColours = [&bytes] {
        for (const QRgb colour : gifColours) {
            bytes += static_cast<char>(qRed(colour));
            bytes += static_cast<char>(qGreen(colour));
            bytes += static_cast<char>(qBlue(colour));
        }
    };
    putColours();
    for (int frame = 0; frame < frames; ++frame) {
        bytes += ',';
        put16(frameArea.left());
        put16(frameArea.top());
        put16(frameArea.width());
        put16(frameArea.height());
        bytes += ownColours ? '\x81' : '\0';
        if (ownColours)
            putColours();
        bytes += '\x02'; // the smallest code size
        QByteArray packed;
        quint32 bits = 0;
        int held = 0;
        const auto code = [&](int value) {
            bits |= static_cast<quint32>(value) << held;
            held += 3;
            while (held >= 8) {
                packed += static_cast<char>(bits & 0xFF);
                bits >>= 8;
                held -= 8;
            }
        };
        for (int at = 0; at < frameArea.width() * frameArea.height(); ++at) {
            if (at % 2 == 0)
                code(4); // clear
            code(gifColourAt(at % frameArea.width(), at / frameArea.width(), frame));
        }
        code(5); // end
        if (held > 0)
            packed += static_cast<char>(bits & 0xFF);
        for (qsizetype start = 0; start < packed.size(); start += 255) {
            const QByteArray block = packed.mid(start, 255);
            bytes += static_cast<char>(block.size());
            bytes += block;
        }
        bytes += '\0';
    }
    bytes += ';';
    return bytes;
}
