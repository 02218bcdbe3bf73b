#pragma once

#include "core/colour.h"
#include "core/intake_choice.h"
#include "core/palette.h"
#include "core/snap_indices.h"

#include <QImage>


// Snapping QImages to a Palette; the work is snap_indices.h's.

// The rows of an RGB32 picture as snap_indices.h takes them.
PixelRows pixelRows(const QImage& rgb32);

// The palette index whose colour is nearest to `colour` (nearestIndex).
int nearestPaletteIndex(const Palette& palette, Colour colour);

// The picture as a Format_Indexed8 image of the same size whose colour table
// is the palette in index order (all 128 entries) and whose pixels are the
// chosen indices. A picture that is not RGB32 is first made defined
// (defined_picture.h); a null picture gives a null one.
QImage snapToPaletteIndices(const QImage& picture, const Palette& palette, SnapMethod method);

// The same choice as RGB32 palette colours. A picture whose every pixel is a
// palette colour comes back unchanged, pixel for pixel, by either method.
QImage snapToPalette(const QImage& picture, const Palette& palette, SnapMethod method);
