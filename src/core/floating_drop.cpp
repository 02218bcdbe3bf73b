/*
 * Handles the selection's floating picture: whether one floats, where it lies, and what becomes of
 * it. Dropping writes its opaque pixels that fall on the canvas, selects that part of the canvas
 * and commits the change as one history step. Throwing a lifted picture away discards the
 * history's open change, so the hole it left goes too. `shownCanvas` and `shownPoint` give the
 * canvas with the floating picture's opaque pixels laid over it, leaving the canvas itself
 * unchanged.
 */
#include "core/floating_drop.h"

#include "core/document_step.h"
#include "core/laid_pixels.h"
#include "core/texture_geometry.h"

#include <utility>

bool isFloating(const EditorState& state)
{
    return !state.tool.selection.floating.isNull();
}

bool hasUnsavedWork(const EditorState& state)
{
    return state.document.history.isModified() || isFloating(state);
}

QRect floatingArea(const EditorState& state)
{
    const Selection& selection = state.tool.selection;
    if (!isFloating(state))
        return {};
    return QRect(selection.floatingAt, selection.floating.size());
}

void dropFloating(EditorState& state)
{
    Selection& selection = state.tool.selection;
    if (!isFloating(state))
        return;
    // The picture is taken out first, so that nothing floats any more from here on, and the local
    // copy is what gets written.
    const Pixels picture = std::exchange(selection.floating, Pixels());
    selection.grab.reset();
    // Only the part on the canvas is written: at (-3, 5) a 10-pixel-wide picture covers canvas x 0
    // to 6, read from picture x 3 to 9.
    const QRect onCanvas
        = QRect(selection.floatingAt, picture.size()).intersected(QRect(0, 0, canvasSize, canvasSize));
    // A picture wholly off the canvas leaves no area and an empty rectangle, so the loop below
    // writes nothing.
    selection.area = onCanvas.isEmpty() ? std::nullopt : std::optional(onCanvas);
    Surface& canvas = state.document.canvas;
    for (int y = onCanvas.top(); y <= onCanvas.bottom(); ++y) {
        const int pictureY = y - selection.floatingAt.y();
        const QRgb* line = reinterpret_cast<const QRgb*>(picture.colours.constScanLine(pictureY));
        for (int x = onCanvas.left(); x <= onCanvas.right(); ++x) {
            const int pictureX = x - selection.floatingAt.x();
            if (qAlpha(line[pictureX]) == 255)
                canvas.setPixel(x, y, withRepeat(fromRgb(line[pictureX]), picture.repeat(pictureX, pictureY)));
        }
    }
    // The name depends on `lifted`, so it is read before `lifted` is cleared.
    const QString name = floatingStepName(state);
    selection.lifted = false;
    commitStep(state.document, name);
}

QString floatingStepName(const EditorState& state)
{
    const Selection& selection = state.tool.selection;
    return selection.lifted ? QStringLiteral("Move Selection") : selection.dropStep;
}

void cancelFloating(EditorState& state)
{
    Selection& selection = state.tool.selection;
    selection.floating = Pixels();
    selection.grab.reset();
    // Only a lifted picture left an open change in the canvas; a pasted one has nothing to
    // discard.
    if (std::exchange(selection.lifted, false))
        state.document.history.discardOpenChanges();
}

void dropFloatingBefore(EditorState& state, const QString& doing)
{
    if (!isFloating(state))
        return;
    dropFloating(state);
    state.view.status = QStringLiteral("The floating selection was dropped into the canvas before %1.").arg(doing);
}

Pixels shownCanvas(const EditorState& state)
{
    const Pixels canvas = state.document.canvas.pixels();
    if (!isFloating(state))
        return canvas;
    // If the copy cannot be made, the canvas is shown without the floating picture.
    Pixels shown = canvasCopy(canvas);
    if (shown.isNull())
        return canvas;
    layOpaquePixels(shown, state.tool.selection.floating, state.tool.selection.floatingAt);
    return shown;
}

Colour shownPoint(const EditorState& state, int x, int y)
{
    const Surface& canvas = state.document.canvas;
    const Colour under = canvas.point(x, y);
    const Selection& selection = state.tool.selection;
    const QPoint at = QPoint(x, y) - selection.floatingAt;
    // Pixels outside the floating picture, or transparent in it, show the canvas's own colour.
    if (under == noColour || !isFloating(state) || !selection.floating.rect().contains(at))
        return under;
    const QRgb floating = selection.floating.colours.pixel(at);
    if (qAlpha(floating) != 255)
        return under;
    return withRepeat(fromRgb(floating), selection.floating.repeat(at.x(), at.y()));
}
