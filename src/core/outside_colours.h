#pragma once

#include "core/palette.h"

#include <QImage>

// How many pixels of an RGB32 picture (a canvas) hold a colour that is not
// in the palette: what a texture cannot keep.
int outsideColourCount(const QImage& picture, const Palette& palette);
