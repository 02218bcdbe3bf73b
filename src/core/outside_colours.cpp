#include "core/outside_colours.h"

int outsideColourCount(const QImage& picture, const Palette& palette)
{
    Q_ASSERT(picture.format() == QImage::Format_RGB32);
    int count = 0;
    // Neighbours mostly share a colour, so the last answer is kept.
    QRgb last = picture.isNull() ? 0 : picture.pixel(0, 0);
    bool lastInside = palette.findIndex(fromRgb(last)).has_value();
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (line[x] != last) {
                last = line[x];
                lastInside = palette.findIndex(fromRgb(last)).has_value();
            }
            count += lastInside ? 0 : 1;
        }
    }
    return count;
}
