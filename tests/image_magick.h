#pragma once

// ImageMagick as another program that reads what this one writes.

#include "core/palette.h"

#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <optional>

// ImageMagick's tool, where it is installed: Debian names convert
// convert-im6.q16, and a plain `convert` on the path may be something else.
inline std::optional<QString> imageMagick(const QString& tool)
{
    for (const QString& name : {tool + QStringLiteral("-im6.q16"), QStringLiteral("magick"), tool}) {
        QProcess probe;
        probe.start(name, {QStringLiteral("-version")});
        if (probe.waitForFinished(10000) && probe.readAllStandardOutput().contains("ImageMagick"))
            return name;
    }
    return std::nullopt;
}

// The palette's distinct colours last to first, a pixel each: a colour table
// as another program might keep it, for ImageMagick's -remap.
inline QImage reversedDistinctPalette()
{
    QList<Colour> distinct;
    for (const Colour colour : fsPaletteTable()) {
        if (!distinct.contains(colour))
            distinct.prepend(colour);
    }
    QImage table(static_cast<int>(distinct.size()), 1, QImage::Format_RGB32);
    for (int x = 0; x < table.width(); ++x)
        table.setPixel(x, 0, toRgb(distinct[x]));
    return table;
}

// What a program prints, both channels together.
inline QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromLocal8Bit(process.readAll());
}

// What `identify -verbose` must say of an 8-bit palette PNG whose table is
// the FS palette in index order, duplicates and all: the lines it lacks.
inline QStringList missingFromFsPalettePng(const QString& description)
{
    QStringList expected {QStringLiteral("Type: Palette"), QStringLiteral("png:IHDR.bit_depth: 8"),
                          QStringLiteral("png:IHDR.color_type: 3 (Indexed)"),
                          QStringLiteral("png:PLTE.number_colors: 128")};
    for (int index = 0; index < paletteSize; ++index) {
        const Colour colour = fsPaletteTable()[static_cast<std::size_t>(index)];
        expected << QStringLiteral("%1: (%2,%3,%4) #%5")
                        .arg(index)
                        .arg(colour >> 16)
                        .arg(colour >> 8 & 0xFF)
                        .arg(colour & 0xFF)
                        .arg(colour, 6, 16, QLatin1Char('0'))
                        .toUpper();
    }
    QStringList missing;
    for (const QString& line : expected) {
        if (!description.contains(line))
            missing << line;
    }
    return missing;
}
