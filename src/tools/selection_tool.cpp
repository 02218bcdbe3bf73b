/*
 * Runs the Select tool's rectangle and the floating picture. A press inside the selection lifts
 * its pixels into a floating picture. A press elsewhere anchors a new rectangle. Moves then either
 * drag the picture by its grab offset or stretch the rectangle from its anchor. The tool state's
 * Selection holds the area, anchor, grab offset, floating picture and its position. floatPicture
 * clears the others when a picture starts floating, and selectButtonUp ends either drag.
 * Rectangles are clipped to the canvasSize square, or kept on it.
 */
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
    // An area 50 wide moved to left -10 is placed at left 0, not cut to 40 wide.
    area.moveLeft(std::clamp(area.left(), 0, canvasSize - area.width()));
    area.moveTop(std::clamp(area.top(), 0, canvasSize - area.height()));
    return area;
}

} // namespace

QRect selectionBetween(QPoint from, QPoint to)
{
    const QRect spanned(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                        QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y())));
    // Clipping leaves an empty rectangle when the span misses the canvas; callers turn that into
    // no selection.
    return spanned.intersected(wholeCanvas);
}

void selectButtonDown(EditorState& state, int x, int y, Qt::KeyboardModifiers modifiers)
{
    Selection& selection = state.tool.selection;
    const QPoint at(x, y);
    if (isFloating(state)) {
        if (floatingArea(state).contains(at)) {
            // The grab is the offset from the picture's corner, so selectMove keeps that pixel
            // under the pointer: a press at (30, 40) on a picture at (10, 10) grabs (20, 30).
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
        // A null image takes nothing, and the press falls through to start a new selection.
        if (!lifted.isNull()) {
            // With Ctrl the original stays, so the lift is a copy; otherwise the hole takes the
            // secondary colour.
            if (!modifiers.testFlag(Qt::ControlModifier))
                canvas.filledBox(area.left(), area.top(), area.right(), area.bottom(), state.tool.secondaryColour);
            floatPicture(state, {lifted, taken.repeats}, area.topLeft());
            // floatPicture resets lifted and the area, so lifted must be set after it.
            selection.lifted = true;
            selection.grab = at - area.topLeft();
            return;
        }
    }
    selection.anchor = at;
    const QRect area = selectionBetween(at, at);
    // A press off the canvas anchors a drag but selects nothing yet.
    selection.area = area.isEmpty() ? std::nullopt : std::optional(area);
}

void selectMove(EditorState& state, int x, int y)
{
    Selection& selection = state.tool.selection;
    if (selection.grab && isFloating(state)) {
        // The grab offset keeps the same picture pixel under the pointer throughout the drag.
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
    // A picture already floating is put down first, so only one floats at a time.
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
