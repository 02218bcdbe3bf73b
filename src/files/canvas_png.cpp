#include "files/canvas_png.h"

#include "core/outside_colours.h"
#include "core/palette.h"
#include "core/palette_snap.h"
#include "files/picture_file.h"

QByteArray encodeFsIndexedPng(const QImage& canvas)
{
    // Nearest gives a palette colour its own lowest index, so this is exact
    // wherever the canvas holds palette colours.
    return encodeIndexedPng(snapToPaletteIndices(canvas, fsPalette(), SnapMethod::Nearest));
}

QByteArray encodeCanvasPng(const QImage& canvas)
{
    // FS indices (the converter's) keep every index, the repeated greys too.
    if (canvas.format() == QImage::Format_Indexed8)
        return encodeIndexedPng(canvas);
    const QImage picture = canvas.convertToFormat(QImage::Format_RGB32);
    if (picture.isNull())
        return {};
    if (outsideColourCount(picture, fsPalette()) == 0)
        return encodeFsIndexedPng(picture);
    return encodePicture(picture, "png");
}
