#pragma once

#include "core/palette.h"
#include "core/palette_snap.h"
#include "core/picture_fit.h"

#include <QImage>

// The whole way of a decoded outside picture (a file, the clipboard, a drop)
// to the canvas, for every command that takes one in: a 256 x 256
// Format_Indexed8 picture of FS palette indices, the palette as its table.
// A 256 x 256 picture that is FS-indexed already (fs_indexed_picture.h)
// keeps its indices; any other is made defined, fitted and snapped.
// A null picture gives a null one.
QImage canvasPicture(const QImage& decoded, const Palette& palette, Fit fit, SnapMethod method);

struct FittedCanvasPicture {
    QImage indices; // as canvasPicture() gives them
    QImage fitted; // the RGB32 picture snapped; null where the indices were kept
};

// The same, with the fitted picture the indices were snapped from, for a
// caller that looks at what snapping changed without fitting again.
FittedCanvasPicture fittedCanvasPicture(const QImage& decoded, const Palette& palette, Fit fit, SnapMethod method);
