#pragma once

// Canvas-sized colour PNGs of the kinds other programs write, made with
// libpng so that every kind can be had: 8 or 16 bits a channel, with or
// without alpha, interlaced, with a gamma and primaries, with transparency
// by a colour or an orientation.

#include <QByteArray>
#include <QRandomGenerator>
#include <png.h>

#include <algorithm>
#include <vector>

struct ColourPngKind {
    int bitDepth = 8;
    int colourType = PNG_COLOR_TYPE_RGB;
    bool interlaced = false;
    bool gammaAndPrimaries = false;
    bool transparentColour = false; // tRNS
    bool orientation = false; // eXIf
};

// Photo-like levels with every bit of each channel used (`noise` levels of
// 65,535 apart from a gradient), and alphas from clear to opaque; the same
// for the same seed.
inline QByteArray colourPng(const ColourPngKind& kind, quint32 seed, int side = 256, int noise = 9000)
{
    const int channels = (kind.colourType & PNG_COLOR_MASK_COLOR ? 3 : 1) + (kind.colourType & PNG_COLOR_MASK_ALPHA ? 1 : 0);
    const int bytes = kind.bitDepth / 8;
    const std::size_t rowBytes = static_cast<std::size_t>(side * channels * bytes);
    std::vector<png_byte> pixels(rowBytes * static_cast<std::size_t>(side));
    QRandomGenerator random(seed);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            for (int c = 0; c < channels; ++c) {
                const bool alpha = c == channels - 1 && channels % 2 == 0;
                const int base = alpha ? (x * 7 + y * 3) % 300 : (c == 0 ? x : c == 1 ? y : x + y) * 65535 / (2 * side);
                const int level = std::clamp(alpha ? base * 65535 / 255 : base + static_cast<int>(random.bounded(noise + 1)),
                                             0, 65535);
                png_byte* at = pixels.data() + static_cast<std::size_t>(y) * rowBytes
                    + static_cast<std::size_t>((x * channels + c) * bytes);
                if (bytes == 2) {
                    at[0] = static_cast<png_byte>(level >> 8);
                    at[1] = static_cast<png_byte>(level);
                } else {
                    at[0] = static_cast<png_byte>(level >> 8);
                }
            }
        }
    }
    QByteArray file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(
        png, &file,
        [](png_structp writer, png_bytep data, png_size_t length) {
            static_cast<QByteArray*>(png_get_io_ptr(writer))->append(reinterpret_cast<const char*>(data),
                                                                    static_cast<qsizetype>(length));
        },
        nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(side), static_cast<png_uint_32>(side), kind.bitDepth,
                 kind.colourType, kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (kind.gammaAndPrimaries) {
        png_set_gAMA(png, info, 1 / 1.8);
        png_set_cHRM(png, info, 0.3127, 0.329, 0.64, 0.33, 0.3, 0.6, 0.15, 0.06);
    }
    if (kind.transparentColour) {
        png_color_16 clear {};
        png_set_tRNS(png, info, nullptr, 0, &clear);
    }
    if (kind.orientation) {
        // Little-endian TIFF with one entry: orientation 6, turned a quarter.
        static png_byte exif[] = {'I', 'I', 42, 0, 8, 0, 0, 0, 1, 0, 0x12, 0x01, 3, 0, 1, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0};
        png_set_eXIf_1(png, info, sizeof exif, exif);
    }
    png_set_compression_level(png, 1);
    std::vector<png_bytep> rows(static_cast<std::size_t>(side));
    for (int y = 0; y < side; ++y)
        rows[static_cast<std::size_t>(y)] = pixels.data() + static_cast<std::size_t>(y) * rowBytes;
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return file;
}
