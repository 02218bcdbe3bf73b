#pragma once

#include "core/import_choice.h"
#include "core/intake_choice.h"

#include <QImage>
#include <QRect>

// The picture, made defined first (defined_picture.h), as a 256 x 256 RGB32
// picture; a null picture gives a null one.
QImage fitToCanvas(const QImage& picture, Fit fit);

// Where a picture of `size` goes when framed as asked: `source` is the part
// of it taken (Fill takes its centred square, the others all of it) and
// `onCanvas` where that part lies on the canvas, in canvas pixels, at the
// size it is scaled to. Inside centres it; at its own size it lies at the
// top-left and may reach beyond the canvas. A side scaled below one pixel
// keeps one.
struct FramedArea {
    QRect source;
    QRect onCanvas;
    bool operator==(const FramedArea&) const = default;
};
FramedArea framedArea(QSize size, Framing framing);

// The `source` part of a 32-bit picture (RGB32, ARGB32 or premultiplied)
// scaled to `size`: Smooth averages the pixels each target pixel covers (Qt's
// smooth scaling, which keeps premultiplied alpha right); Nearest takes the
// pixel under each target pixel's centre, keeping hard edges and exact
// colours. A null picture when the memory cannot be had.
QImage scaledPart(const QImage& picture, const QRect& source, QSize size, Fit scaling);
