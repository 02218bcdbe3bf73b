/*
 * Gives a copy of the canvas its own colour and repeat planes, then lays a picture's opaque pixels
 * over that copy. layOpaquePixels writes through scan lines of both planes, so it relies on
 * canvasCopy's RGB32 colours and its repeats plane.
 */
#include "core/laid_pixels.h"

Pixels canvasCopy(const Pixels& canvas)
{
    Pixels copy {canvas.colours.convertToFormat(QImage::Format_RGB32),
                 canvas.repeats.isNull() ? firstRepeats(canvas.size()) : canvas.repeats.copy()};
    // When the canvas is already RGB32, convertToFormat can hand back the canvas's own shared
    // image, so detach gives the copy its own buffer before anything writes into it.
    copy.colours.detach();
    if (copy.colours.isNull() || copy.repeats.isNull())
        return {};
    return copy;
}

void layOpaquePixels(Pixels& canvas, const Pixels& picture, QPoint at)
{
    // Only the overlap is walked, so a negative `at` or a picture running past the edge never
    // reads or writes outside either image.
    const QRect covered = QRect(at, picture.size()).intersected(canvas.rect());
    for (int y = covered.top(); y <= covered.bottom(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(picture.colours.constScanLine(y - at.y()));
        auto* to = reinterpret_cast<QRgb*>(canvas.colours.scanLine(y));
        uchar* repeats = canvas.repeats.scanLine(y);
        for (int x = covered.left(); x <= covered.right(); ++x) {
            const QRgb pixel = from[x - at.x()];
            // A pixel that is not fully opaque leaves the canvas pixel and its repeat as they
            // were.
            if (qAlpha(pixel) == 255) {
                to[x] = pixel;
                repeats[x] = static_cast<uchar>(picture.repeat(x - at.x(), y - at.y()));
            }
        }
    }
}
