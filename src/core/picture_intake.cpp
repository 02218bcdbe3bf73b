#include "core/picture_intake.h"

#include "core/canvas_picture.h"
#include "core/editor_state.h"
#include "core/palette_pixels.h"

QImage intakeImage(const QImage& decoded, const Palette& palette, PictureIntake how)
{
    return intakePixels(decoded, palette, how).colours;
}

Pixels intakePixels(const QImage& decoded, const Palette& palette, PictureIntake how)
{
    const QImage indices = canvasPicture(decoded, palette, how.fit, how.method);
    if (indices.isNull())
        return {};
    return pixelsOfIndices(indices, palette);
}

bool takeInPicture(EditorState& state, const QImage& decoded, PictureIntake how)
{
    const Pixels taken = intakePixels(decoded, state.fsPalette, how);
    if (taken.isNull())
        return false;
    state.document.canvas.setBackground(taken);
    return true;
}
