/*
 * Makes Qt indexed pictures in the FS palette. fsIndexedImage builds an empty Indexed8 picture
 * with the palette as its table. fsIndexedPicture copies an indexed picture's values into such a
 * picture, but only when its table matches the palette entry for entry.
 */
#include "core/fs_indexed_picture.h"

#include "core/defined_picture.h"
#include "core/palette.h"

#include <algorithm>

QImage fsIndexedImage(QSize size)
{
    QImage picture(size, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (const Colour colour : fsPaletteTable())
        table.append(toRgb(colour));
    picture.setColorTable(table);
    return picture;
}

std::optional<QImage> fsIndexedPicture(const QImage& picture)
{
    const QImage::Format format = picture.format();
    if (format != QImage::Format_Indexed8 && format != QImage::Format_Mono && format != QImage::Format_MonoLSB)
        return std::nullopt;
    // Entries past the palette's 128 may be anything as long as no pixel uses them.
    const QList<QRgb> table = picture.colorTable();
    // A short table is compared only as far as it goes: a 2-entry table checks two entries and
    // then accepts only pixel values 0 and 1.
    const int usable = std::min<int>(table.size(), paletteSize);
    if (usable == 0)
        return std::nullopt;
    for (int index = 0; index < usable; ++index) {
        if (table[index] != toRgb(fsPaletteTable()[static_cast<std::size_t>(index)]))
            return std::nullopt;
    }
    QImage indexed = fsIndexedImage(picture.size());
    // A null picture here means allocation failed.
    if (indexed.isNull())
        return std::nullopt;
    const int width = picture.width();
    for (int y = 0; y < picture.height(); ++y) {
        const uchar* in = picture.constScanLine(y);
        uchar* out = indexed.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const int value = indexedPixel(in, format, x);
            // A single value past the compared entries rejects the whole picture, and the partly
            // filled copy is dropped.
            if (value >= usable)
                return std::nullopt;
            out[x] = static_cast<uchar>(value);
        }
    }
    return indexed;
}
