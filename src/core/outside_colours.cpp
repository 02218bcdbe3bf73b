/*
 * Counts the pixels of an RGB32 picture whose colour the palette does not hold.
 */
#include "core/outside_colours.h"

#include "core/palette_snap.h"

int outsideColourCount(const QImage& picture, const Palette& palette)
{
    Q_ASSERT(picture.isNull() || picture.format() == QImage::Format_RGB32);
    return static_cast<int>(outsidePixelCount(pixelRows(picture), palette.colours()));
}
