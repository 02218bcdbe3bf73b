/*
 * Lays an incoming picture over the canvas at an offset and settles, pixel by pixel, which palette
 * entry each opaque pixel takes. An opaque pixel that lands on the canvas where the canvas has its
 * snapped colour, or its own colour from `source`, takes the canvas's colour and repeat and counts
 * as kept. Every other opaque pixel keeps what `incoming` says and counts as changed.
 */
#include "core/entry_merge.h"

EntryMerge keepCanvasEntries(const Pixels& incoming, const Pixels& canvas, QPoint at, const QImage& source)
{
    // The result starts as `incoming` with both counts at zero, so a null picture comes back as it
    // is.
    EntryMerge merge {incoming, 0, 0};
    if (incoming.isNull())
        return merge;
    // A picture without repeats gets a plane of its own size, so that kept pixels have somewhere
    // to take the canvas's repeat.
    if (merge.pixels.repeats.isNull())
        merge.pixels.repeats = firstRepeats(incoming.size());
    // With no usable `source`, the picture's own colours are its snapped ones, so the second
    // colour test only repeats the first.
    const QImage own = source.isNull() || source.size() != incoming.size()
        ? incoming.colours
        : source.convertToFormat(QImage::Format_ARGB32);
    const QRect onCanvas = canvas.rect();
    for (int y = 0; y < incoming.size().height(); ++y) {
        auto* colours = reinterpret_cast<QRgb*>(merge.pixels.colours.scanLine(y));
        const auto* ownColours = reinterpret_cast<const QRgb*>(own.constScanLine(y));
        uchar* repeats = merge.pixels.repeats.scanLine(y);
        const int canvasY = y + at.y();
        for (int x = 0; x < incoming.size().width(); ++x) {
            if (qAlpha(colours[x]) != 255)
                continue;
            const int canvasX = x + at.x();
            // Off the canvas `under` is unused: `same` is false there, so a picture at (-2, 0)
            // counts its pixel x = 1 (canvas x -1) as changed.
            const QRgb under = onCanvas.contains(canvasX, canvasY)
                ? reinterpret_cast<const QRgb*>(canvas.colours.constScanLine(canvasY))[canvasX]
                : 0;
            // Matched to the canvas's colour, or of it before dithering.
            const bool same = onCanvas.contains(canvasX, canvasY)
                && ((under & 0xFFFFFFu) == (colours[x] & 0xFFFFFFu)
                    || (under & 0xFFFFFFu) == (ownColours[x] & 0xFFFFFFu));
            if (same) {
                // The alpha stays the picture's (255 here); only the colour bits come from the
                // canvas.
                colours[x] = (colours[x] & 0xFF000000u) | (under & 0xFFFFFFu);
                repeats[x] = static_cast<uchar>(canvas.repeat(canvasX, canvasY));
                ++merge.kept;
            } else {
                ++merge.changed;
            }
        }
    }
    return merge;
}
