/*
 * Asks, before a texture save, what to do with canvas pixels whose colours the FS palette lacks.
 * settleOutsideColours counts them on the drawn image and asks only when there are any. Snap and
 * Save rewrites both the background picture and the drawing to their nearest palette colours, then
 * commits that as a step named Snap to Palette before the save goes on.
 */
#include "files/outside_colours_question.h"

#include "core/document_step.h"
#include "core/outside_colours.h"
#include "core/palette_snap.h"

#include <QLocale>

namespace {

// The values follow the order the buttons are given to ask, so the answer compares with them
// directly.
enum OutsideColoursAnswer { SnapAndSave, SaveAsWhite, CancelSave };

QString questionText(int count)
{
    const QString pixels = count == 1
        ? QStringLiteral("1 pixel of the canvas has a colour")
        : QLocale(QLocale::English).toString(count) + QStringLiteral(" pixels of the canvas have colours");
    return pixels
        + QStringLiteral(" outside the FS palette, which a texture cannot hold.  Snap them to the nearest palette "
                         "colours and save, or save them as white?");
}

// The pixels snapped to the palette: a pixel in a palette colour keeps its
// colour and its repeat, one outside takes its nearest colour's first entry.
Pixels snapped(const Pixels& pixels, const Palette& palette)
{
    Pixels result {snapToPalette(pixels.colours, palette, SnapMethod::Nearest), firstRepeats(pixels.size())};
    for (int y = 0; y < pixels.size().height(); ++y) {
        const auto* was = reinterpret_cast<const QRgb*>(pixels.colours.constScanLine(y));
        const auto* now = reinterpret_cast<const QRgb*>(result.colours.constScanLine(y));
        uchar* repeats = result.repeats.scanLine(y);
        for (int x = 0; x < pixels.size().width(); ++x)
            repeats[x] = was[x] == now[x] ? static_cast<uchar>(pixels.repeat(x, y)) : 0;
    }
    return result;
}

void snapCanvas(EditorState& state)
{
    Surface& canvas = state.document.canvas;
    const Pixels drawn = snapped(canvas.pixels(), state.fsPalette);
    // The background picture is snapped too, so clearing the canvas does not
    // bring the outside colours back.
    if (!canvas.background().isNull())
        canvas.setBackground(snapped(canvas.backgroundPixels(), state.fsPalette));
    // The snapped drawing covers the whole canvas rectangle from the origin, so every drawn pixel
    // is replaced.
    canvas.drawPixels(drawn, drawn.rect(), QPoint(0, 0));
}

} // namespace

bool settleOutsideColours(EditorState& state)
{
    const int count = outsideColourCount(state.document.canvas.drawnImage(), state.fsPalette);
    if (count == 0)
        return true;
    const int answer = state.services.dialogs.ask(
        questionText(count), QStringLiteral("Save"),
        {QStringLiteral("&Snap and Save"), QStringLiteral("Save as &White"), QStringLiteral("Cancel")});
    if (answer == SnapAndSave) {
        snapCanvas(state);
        commitStep(state.document, QStringLiteral("Snap to Palette"));
    }
    // Cancel, or any answer other than the first two, stops the save.
    return answer == SnapAndSave || answer == SaveAsWhite;
}
