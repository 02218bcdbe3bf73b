#pragma once

#include <QByteArray>
#include <QImage>
#include <optional>

// Qt 6.4's PNG reader (Debian 12's) decodes a PNG of 16-bit RGB that makes
// one colour transparent (a tRNS chunk) into garbage, with nothing to say
// so: a red logo with a yellow disc, on a clear ground, comes out as red,
// yellow and blue stripes. ImageMagick writes such PNGs for a deep picture
// whose pixels are either clear or opaque. Without the tRNS chunk Qt
// decodes the same pixels rightly, so such a picture is read without it and
// its colour is made clear afterwards. Every other PNG is Qt's to read.

// The colour a PNG makes transparent, in 16-bit levels.
struct PngColourKey {
    quint16 red = 0;
    quint16 green = 0;
    quint16 blue = 0;
};

// When `png` is a PNG of 16-bit RGB with a transparent colour, takes its
// tRNS chunk out of it and returns the colour. Any other bytes, a PNG too,
// are left as they are.
std::optional<PngColourKey> takeDeepRgbColourKey(QByteArray& png);

// Makes the pixels of `key`'s colour in `picture`, as Qt decodes a 16-bit RGB
// PNG, transparent, as the tRNS chunk said.
void clearColourKey(QImage& picture, PngColourKey key);
