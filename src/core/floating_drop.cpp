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
    const Pixels picture = std::exchange(selection.floating, Pixels());
    selection.grab.reset();
    const QRect onCanvas
        = QRect(selection.floatingAt, picture.size()).intersected(QRect(0, 0, canvasSize, canvasSize));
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
    commitStep(state.document, std::exchange(selection.lifted, false) ? QStringLiteral("Move Selection")
                                                                       : selection.dropStep);
}

void cancelFloating(EditorState& state)
{
    Selection& selection = state.tool.selection;
    selection.floating = Pixels();
    selection.grab.reset();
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
    Pixels shown = canvasCopy(canvas);
    if (shown.isNull())
        return canvas;
    layOpaquePixels(shown, state.tool.selection.floating, state.tool.selection.floatingAt);
    return shown;
}
