#pragma once

// The pictures dithering is judged on, made here so that anyone gets the
// same ones, and ImageMagick's Floyd-Steinberg on them to compare with.

#include "core/palette.h"
#include "image_magick.h"
#include "picture_fixtures.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>
#include <optional>
#include <vector>

struct DitherSample {
    const char* name;
    QImage picture;
};

inline std::vector<DitherSample> ditherSamples()
{
    std::vector<DitherSample> samples;
    // Gradients and noise, at a camera's size.
    samples.push_back({"photo-like, 4000 x 3000", photoLike(4000, 3000, 7)});

    // Sky blue to sand, across and down: colours between the palette's.
    QImage gradient(1024, 1024, QImage::Format_RGB32);
    for (int y = 0; y < gradient.height(); ++y)
        for (int x = 0; x < gradient.width(); ++x)
            gradient.setPixel(x, y, qRgb(90 + x / 8, 140 + y / 16, 220 - x / 8));
    samples.push_back({"gradient, 1024 x 1024", gradient});

    // Mid-greens with a little grain: grass, a camouflage scheme.
    QImage greens(1200, 900, QImage::Format_RGB32);
    QRandomGenerator grain(3);
    for (int y = 0; y < greens.height(); ++y)
        for (int x = 0; x < greens.width(); ++x) {
            const int g = grain.bounded(-8, 9);
            greens.setPixel(x, y, qRgb(70 + x / 40 + g, 130 + y / 40 + g, 60 + g));
        }
    samples.push_back({"mid-greens, 1200 x 900", greens});

    // Flat colours of no palette's with smooth edges, on white.
    QImage logo(1024, 1024, QImage::Format_RGB32);
    logo.fill(Qt::white);
    {
        QPainter painter(&logo);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xE8, 0x74, 0x3B));
        painter.drawEllipse(QRectF(120, 120, 520, 520));
        painter.setBrush(QColor(0x1F, 0x3A, 0x93));
        painter.drawRoundedRect(QRectF(420, 380, 480, 300), 60, 60);
        painter.setBrush(QColor(0x17, 0xA5, 0x89));
        for (int stripe = 0; stripe < 5; ++stripe)
            painter.drawRect(QRectF(140 + stripe * 160, 760, 90, 180));
    }
    samples.push_back({"logo, 1024 x 1024", logo});
    return samples;
}

// ImageMagick's Floyd-Steinberg dither of `picture` to the FS palette, or
// nothing where ImageMagick is not installed.
inline std::optional<QImage> imageMagickDither(const QImage& picture)
{
    const std::optional<QString> convert = imageMagick(QStringLiteral("convert"));
    QTemporaryDir folder;
    if (!convert || !folder.isValid())
        return std::nullopt;
    QImage palette(paletteSize, 1, QImage::Format_RGB32);
    for (int index = 0; index < paletteSize; ++index)
        palette.setPixel(index, 0, 0xFF000000u | static_cast<QRgb>(fsPaletteTable()[static_cast<std::size_t>(index)]));
    const QString palettePath = folder.filePath(QStringLiteral("palette.png"));
    const QString in = folder.filePath(QStringLiteral("in.png"));
    const QString out = folder.filePath(QStringLiteral("out.png"));
    if (!palette.save(palettePath) || !picture.save(in))
        return std::nullopt;
    run(*convert, {in, QStringLiteral("-dither"), QStringLiteral("FloydSteinberg"), QStringLiteral("-remap"),
                   palettePath, QStringLiteral("PNG24:") + out});
    const QImage dithered(out);
    if (dithered.isNull())
        return std::nullopt;
    return dithered.convertToFormat(QImage::Format_RGB32);
}
