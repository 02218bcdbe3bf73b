#include "core/picture_intake.h"

#include "core/canvas_picture.h"
#include "core/editor_state.h"

QImage intakeImage(const QImage& decoded, const Palette& palette, PictureIntake how)
{
    const QImage indices = canvasPicture(decoded, palette, how.fit, how.method);
    if (indices.isNull())
        return {};
    // The table holds the palette in index order and every value is below
    // 128, so each pixel becomes its palette colour; indices 122 to 127 become
    // the greys they repeat.
    return indices.convertToFormat(QImage::Format_RGB32);
}

bool takeInPicture(EditorState& state, const QImage& decoded, PictureIntake how)
{
    const QImage taken = intakeImage(decoded, state.fsPalette, how);
    if (taken.isNull())
        return false;
    state.document.canvas.setBackground(taken);
    return true;
}
