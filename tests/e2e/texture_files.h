#pragma once

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QString>
#include <array>

// What the e2e tests know of the texture format, written out independently
// of the editor's code, so that a fault there cannot hide itself.
namespace texture {

// Palette entries 0..7, 31, 116..121 as RRGGBB: enough distinct colours to
// see any placement fault, without the duplicated greys.
inline const std::array<std::pair<int, QRgb>, 15> sampleEntries {{
    {0, 0x000000}, {1, 0x080808}, {2, 0x101010}, {3, 0x181818}, {4, 0x202020}, {5, 0x282828},
    {6, 0x303030}, {7, 0x383838}, {31, 0xFFFFFF}, {116, 0xFF0000}, {117, 0x40FF40},
    {118, 0x0000C0}, {119, 0x006969}, {120, 0xFF8000}, {121, 0xFFFF00},
}};

inline QRgb colourOfIndex(int index)
{
    for (const auto& [entry, rgb] : sampleEntries)
        if (entry == index)
            return rgb;
    return 0xFFFFFFFF;
}

// Byte (r, c) lands in column r (c >= 128) or 255 - r (c < 128), at row 255 - c.
inline QPoint placement(int offset)
{
    const int r = offset / 256;
    const int c = offset % 256;
    return c >= 128 ? QPoint(r, 255 - c) : QPoint(255 - r, 255 - c);
}

inline QByteArray randomBytes(quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(65536, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = static_cast<char>(sampleEntries[random.bounded(static_cast<quint32>(sampleEntries.size()))].first);
    return bytes;
}

// The picture a texture shows on the canvas.
inline QImage picture(const QByteArray& bytes)
{
    QImage image(256, 256, QImage::Format_RGB32);
    for (int offset = 0; offset < 65536; ++offset) {
        const int byte = static_cast<unsigned char>(bytes[offset]);
        image.setPixel(placement(offset), 0xFF000000 | (byte > 127 ? 0xFFFFFF : colourOfIndex(byte)));
    }
    return image;
}

inline bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The first pixel where two pictures differ, as text, or empty. Pixels in
// `hidden` (a window in front, say) are not compared.
inline std::string firstDifference(const QImage& shown, const QImage& expected, const QRect& hidden = {})
{
    if (shown.size() != expected.size())
        return "sizes differ";
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (!hidden.contains(x, y) && (shown.pixel(x, y) & 0xFFFFFF) != (expected.pixel(x, y) & 0xFFFFFF))
                return QStringLiteral("pixel (%1, %2): shown %3, expected %4")
                    .arg(x).arg(y)
                    .arg(shown.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                    .arg(expected.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                    .toStdString();
    return {};
}

} // namespace texture
