#include "core/entry_merge.h"

EntryMerge keepCanvasEntries(const Pixels& incoming, const Pixels& canvas, QPoint at)
{
    EntryMerge merge {incoming, 0, 0};
    if (incoming.isNull())
        return merge;
    if (merge.pixels.repeats.isNull())
        merge.pixels.repeats = firstRepeats(incoming.size());
    const QRect onCanvas = canvas.rect();
    for (int y = 0; y < incoming.size().height(); ++y) {
        const auto* colours = reinterpret_cast<const QRgb*>(incoming.colours.constScanLine(y));
        uchar* repeats = merge.pixels.repeats.scanLine(y);
        const int canvasY = y + at.y();
        for (int x = 0; x < incoming.size().width(); ++x) {
            if (qAlpha(colours[x]) != 255)
                continue;
            const int canvasX = x + at.x();
            const bool same = onCanvas.contains(canvasX, canvasY)
                && (reinterpret_cast<const QRgb*>(canvas.colours.constScanLine(canvasY))[canvasX] & 0xFFFFFFu)
                    == (colours[x] & 0xFFFFFFu);
            if (same) {
                repeats[x] = static_cast<uchar>(canvas.repeat(canvasX, canvasY));
                ++merge.kept;
            } else {
                ++merge.changed;
            }
        }
    }
    return merge;
}
