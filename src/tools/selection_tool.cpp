#include "tools/selection_tool.h"

#include "core/document_step.h"

#include <QTransform>
#include <algorithm>
#include <utility>

namespace {

const QRect wholeCanvas(0, 0, canvasSize, canvasSize);

// Keeps a moved outline whole: it stops at the edge instead of shrinking.
QRect keptOnCanvas(QRect area)
{
    area.moveLeft(std::clamp(area.left(), 0, canvasSize - area.width()));
    area.moveTop(std::clamp(area.top(), 0, canvasSize - area.height()));
    return area;
}

} // namespace

QRect selectionBetween(QPoint from, QPoint to)
{
    const QRect spanned(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                        QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y())));
    return spanned.intersected(wholeCanvas);
}

bool isFloating(const EditorState& state)
{
    return !state.tool.selection.floating.isNull();
}

QRect floatingArea(const EditorState& state)
{
    const Selection& selection = state.tool.selection;
    if (!isFloating(state))
        return {};
    return QRect(selection.floatingAt, selection.floating.size());
}

void selectButtonDown(EditorState& state, int x, int y, Qt::KeyboardModifiers modifiers)
{
    Selection& selection = state.tool.selection;
    const QPoint at(x, y);
    if (isFloating(state)) {
        if (floatingArea(state).contains(at)) {
            selection.grab = at - selection.floatingAt;
            return;
        }
        dropFloating(state);
        // With the Select tool the press goes on to start a selection; with
        // any other it only drops the picture, which stays selected.
        if (state.tool.drawTool != Tool::Select) {
            state.tool.pressTaken = true;
            return;
        }
    } else if (state.tool.drawTool == Tool::Select && selection.area && selection.area->contains(at)) {
        const QRect area = *selection.area;
        Surface& canvas = state.document.canvas;
        const Pixels taken = canvas.pixels(area);
        const QImage lifted = taken.colours.convertToFormat(QImage::Format_ARGB32);
        if (!lifted.isNull()) {
            if (!modifiers.testFlag(Qt::ControlModifier))
                canvas.filledBox(area.left(), area.top(), area.right(), area.bottom(), state.tool.secondaryColour);
            floatPicture(state, {lifted, taken.repeats}, area.topLeft());
            selection.lifted = true;
            selection.grab = at - area.topLeft();
            return;
        }
    }
    selection.anchor = at;
    const QRect area = selectionBetween(at, at);
    selection.area = area.isEmpty() ? std::nullopt : std::optional(area);
}

void selectMove(EditorState& state, int x, int y)
{
    Selection& selection = state.tool.selection;
    if (selection.grab && isFloating(state)) {
        selection.floatingAt = QPoint(x, y) - *selection.grab;
    } else if (selection.anchor) {
        const QRect area = selectionBetween(*selection.anchor, QPoint(x, y));
        selection.area = area.isEmpty() ? std::nullopt : std::optional(area);
    }
}

void selectButtonUp(EditorState& state)
{
    state.tool.selection.anchor.reset();
    state.tool.selection.grab.reset();
}

void selectAll(EditorState& state)
{
    if (isFloating(state))
        dropFloating(state);
    state.tool.selection.area = wholeCanvas;
}

void deselect(EditorState& state)
{
    if (isFloating(state))
        dropFloating(state);
    state.tool.selection.area.reset();
    state.tool.selection.anchor.reset();
}

void nudgeSelection(EditorState& state, int dx, int dy)
{
    Selection& selection = state.tool.selection;
    if (isFloating(state))
        selection.floatingAt += QPoint(dx, dy);
    else if (selection.area)
        selection.area = keptOnCanvas(selection.area->translated(dx, dy));
}

void floatPicture(EditorState& state, const Pixels& picture, QPoint at, const QString& step)
{
    if (isFloating(state))
        dropFloating(state);
    Selection& selection = state.tool.selection;
    selection.floating = picture;
    selection.floatingAt = at;
    selection.grab.reset();
    selection.anchor.reset();
    selection.area.reset();
    selection.lifted = false;
    selection.dropStep = step;
}

void dropFloating(EditorState& state)
{
    Selection& selection = state.tool.selection;
    if (!isFloating(state))
        return;
    const Pixels picture = std::exchange(selection.floating, Pixels());
    selection.grab.reset();
    const QRect onCanvas = QRect(selection.floatingAt, picture.size()).intersected(wholeCanvas);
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

void flipFloating(EditorState& state, Qt::Orientation across)
{
    if (!isFloating(state))
        return;
    Selection& selection = state.tool.selection;
    const auto flip = [across](const QImage& plane) {
        return plane.mirrored(across == Qt::Horizontal, across == Qt::Vertical);
    };
    selection.floating = selection.floating.transformed(flip);
}

void turnFloating(EditorState& state)
{
    if (!isFloating(state))
        return;
    Selection& selection = state.tool.selection;
    const auto turn = [](const QImage& plane) { return plane.transformed(QTransform().rotate(90)); };
    selection.floating = selection.floating.transformed(turn);
}

void escapeSelection(EditorState& state)
{
    if (isFloating(state))
        cancelFloating(state);
    else
        state.tool.selection.area.reset();
    state.tool.selection.anchor.reset();
}
