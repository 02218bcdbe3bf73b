#include "tools/colour_change.h"

void replaceColour(Surface& surface, Colour target, Colour replacement)
{
    if (target == noColour)
        return; // no pixel holds it
    QImage& image = surface.image();
    const QRgb with = toRgb(replacement);
    const int width = image.width();
    const int height = image.height();
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Compared as a point read sees it, without the unused alpha byte;
        // written without a branch so the loop vectorises.
        for (QRgb* pixel = row; pixel != row + width; ++pixel)
            *pixel = fromRgb(*pixel) == target ? with : *pixel;
    }
}

void changeColour(EditorState& state, int x, int y, Colour replacement)
{
    WaitCursor hourglass(state.dialogs);
    Surface& canvas = state.surfaces.canvas;
    replaceColour(canvas, canvas.point(x, y), replacement);
}
