#include "core/canvas_picture.h"

#include "core/editor_state.h"
#include "core/fs_indexed_picture.h"

QImage canvasPicture(const QImage& decoded, const Palette& palette, Fit fit, SnapMethod method)
{
    // Indices 122 to 127 repeat colours of lower ones, so only a picture that
    // needs no scaling can bring them in; scaling works on colours.
    if (decoded.size() == QSize(canvasSize, canvasSize)) {
        if (std::optional<QImage> indexed = fsIndexedPicture(decoded))
            return *indexed;
    }
    return snapToPaletteIndices(fitToCanvas(decoded, fit), palette, method);
}
