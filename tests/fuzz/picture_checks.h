#pragma once

#include "core/palette.h"
#include "core/texture_geometry.h"
#include "fuzz_support.h"

#include <QImage>

// A picture ready for the canvas or a texture: 256 x 256 Format_Indexed8,
// the palette in index order as its colour table, every value an index into
// it.
inline void checkPaletteIndices(const QImage& indices, const Palette& palette)
{
    FUZZ_CHECK(indices.size() == QSize(canvasSize, canvasSize));
    FUZZ_CHECK(indices.format() == QImage::Format_Indexed8);
    const QList<QRgb> table = indices.colorTable();
    FUZZ_CHECK(table.size() == paletteSize);
    for (int index = 0; index < paletteSize; ++index)
        FUZZ_CHECK(table[index] == toRgb(palette.colour(index)));
    for (int y = 0; y < canvasSize; ++y) {
        const uchar* line = indices.constScanLine(y);
        for (int x = 0; x < canvasSize; ++x)
            FUZZ_CHECK(line[x] < paletteSize);
    }
}
