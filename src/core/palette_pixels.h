#pragma once

#include "core/palette.h"
#include "core/pixels.h"

#include <QImage>
#include <optional>

// FS indices (Format_Indexed8, values below 128) as the pixels that show
// them: each index's colour, and its repeat, so 122 stays 122 and not the 10
// whose grey it shares.
Pixels pixelsOfIndices(const QImage& indices, const Palette& palette);

// The pixels as FS indices (Format_Indexed8, the palette in index order as
// its table): each colour with its repeat looked up. Nothing when a pixel's
// colour is outside the palette.
std::optional<QImage> indicesOfPixels(const Pixels& pixels, const Palette& palette);
