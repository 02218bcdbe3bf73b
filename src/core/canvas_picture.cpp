#include "core/canvas_picture.h"

#include "core/editor_state.h"
#include "core/fs_indexed_picture.h"

FittedCanvasPicture fittedCanvasPicture(const QImage& decoded, const Palette& palette, Fit fit, SnapMethod method)
{
    // Indices 122 to 127 repeat colours of lower ones, so only a picture that
    // needs no scaling can bring them in; scaling works on colours.
    if (decoded.size() == QSize(canvasSize, canvasSize)) {
        if (std::optional<QImage> indexed = fsIndexedPicture(decoded))
            return {*indexed, {}};
    }
    QImage fitted = fitToCanvas(decoded, fit);
    QImage indices = snapToPaletteIndices(fitted, palette, method);
    return {std::move(indices), std::move(fitted)};
}

QImage canvasPicture(const QImage& decoded, const Palette& palette, Fit fit, SnapMethod method)
{
    return fittedCanvasPicture(decoded, palette, fit, method).indices;
}
