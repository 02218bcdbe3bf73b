/*
 * Turns the canvas into PNG bytes, or into a picture to write. It uses FS palette indices where
 * indicesOfPixels finds them, and otherwise the nearest palette indices or the colours themselves.
 * encodeCanvasPng counts the colours outside the palette to choose between an indexed PNG and an
 * RGB one.
 */
#include "files/canvas_png.h"

#include "core/outside_colours.h"
#include "core/palette.h"
#include "core/palette_pixels.h"
#include "core/palette_snap.h"
#include "files/picture_file.h"

QByteArray encodeFsIndexedPng(const Pixels& canvas)
{
    // Exact indices come first; colours are snapped to their nearest palette index only when
    // indicesOfPixels gives nothing.
    if (std::optional<QImage> indices = indicesOfPixels(canvas, fsPalette()))
        return encodeIndexedPng(*indices);
    return encodeIndexedPng(snapToPaletteIndices(canvas.colours, fsPalette(), SnapMethod::Nearest));
}

QImage canvasPictureToWrite(const Pixels& canvas)
{
    // The same test as encodeFsIndexedPng, but a failed lookup keeps the colours instead of
    // snapping them.
    std::optional<QImage> indices = indicesOfPixels(canvas, fsPalette());
    return indices ? *indices : canvas.colours;
}

QByteArray encodeCanvasPng(const QImage& canvas)
{
    // FS indices (the converter's) keep every index, the repeated greys too.
    if (canvas.format() == QImage::Format_Indexed8)
        return encodeIndexedPng(canvas);
    const QImage picture = canvas.convertToFormat(QImage::Format_RGB32);
    if (picture.isNull())
        return {};
    // The Pixels here carries an empty second image, so only the converted colours reach
    // encodeFsIndexedPng.
    if (outsideColourCount(picture, fsPalette()) == 0)
        return encodeFsIndexedPng(Pixels {picture, QImage()});
    return encodePicture(picture, "png");
}
