#pragma once

#include "core/palette.h"
#include "core/palette_snap.h"

#include <QImage>

// A picture as it floats over the canvas: ARGB32 in palette colours, each
// pixel opaque where the picture is at least half opaque and transparent
// elsewhere. The colours are snapped as if the picture were fully opaque, so
// a soft edge keeps its own colour instead of fading towards white.
QImage floatingPicture(const QImage& picture, const Palette& palette, SnapMethod method);

// The picture as unpremultiplied ARGB32 with its transparency kept: an
// indexed picture (a GIF logo, a PNG with a transparent entry) is read
// through its table here, as definedPicture reads it, so that a value past a
// short table is black instead of whatever lies beyond it.
QImage straightColours(const QImage& picture);
