#include "ui/canvas_overlays.h"

#include "tools/selection_tool.h"

#include <QPainter>
#include <set>
#include <utility>

namespace {

// The view's pixels along the inside of the brush's edge: each canvas pixel
// of the brush is a scale x scale square, and the sides of it that border a
// pixel outside the brush are outlined.
std::set<std::pair<int, int>> brushOutline(const Brush& brush, QPoint at, int scale)
{
    std::set<std::pair<int, int>> inside;
    for (const BrushRun& run : brushRuns(brush))
        for (int dx = run.left; dx <= run.right; ++dx)
            inside.insert({at.x() + dx, at.y() + run.dy});
    std::set<std::pair<int, int>> outline;
    for (const auto& [x, y] : inside) {
        const int left = x * scale, top = y * scale, right = left + scale - 1, bottom = top + scale - 1;
        for (int i = 0; i < scale; ++i) {
            if (!inside.count({x, y - 1}))
                outline.insert({left + i, top});
            if (!inside.count({x, y + 1}))
                outline.insert({left + i, bottom});
            if (!inside.count({x - 1, y}))
                outline.insert({left, top + i});
            if (!inside.count({x + 1, y}))
                outline.insert({right, top + i});
        }
    }
    return outline;
}

// Only a brush wider than a pixel is outlined: a one-pixel outline would
// hide the very pixel it stands for.
bool showsBrushOutline(const EditorState& state)
{
    return state.view.canvasPointer && state.tool.drawTool == Tool::Draw && state.tool.brush.size > 1;
}

// The selection's outline along the inside of its edge pixels, in dashes of
// black over white so that it shows on every colour; the dashes start
// `phase` view pixels further on each time it moves, so that they march.
void paintSelectionOutline(QPainter& painter, const QRect& canvasArea, int scale, int phase)
{
    const QRect shown(canvasArea.topLeft() * scale, canvasArea.size() * scale);
    const QRect edge = shown.adjusted(0, 0, -1, -1);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 0));
    painter.drawRect(edge);
    QPen dashes(Qt::black, 0, Qt::CustomDashLine);
    dashes.setDashPattern({4, 4});
    dashes.setDashOffset(phase % 8);
    painter.setPen(dashes);
    painter.drawRect(edge);
    painter.restore();
}

const QRect overlayCanvasArea(0, 0, canvasSize, canvasSize);

// The pending shape as the next click would place it, and a floating picture.
void paintOverlayPixels(QPainter& painter, const EditorState& state, int scale)
{
    const Surface& preview = state.view.shapePreview;
    const QRect drawn = preview.changedArea();
    if (state.tool.firstPoint && !drawn.isEmpty()) {
        painter.save();
        painter.scale(scale, scale);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(drawn.topLeft(), preview.drawnImage(), drawn);
        painter.restore();
    }
    if (isFloating(state)) {
        // Off the canvas the floating picture is not shown, though it is kept.
        const QRect shownArea = floatingArea(state).intersected(overlayCanvasArea);
        if (!shownArea.isEmpty()) {
            painter.save();
            painter.setClipRect(QRect(shownArea.topLeft() * scale, shownArea.size() * scale), Qt::IntersectClip);
            painter.scale(scale, scale);
            painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
            painter.drawImage(state.tool.selection.floatingAt, state.tool.selection.floating.colours);
            painter.restore();
        }
    }
}

// The selection's outline, round a floating picture where one floats, and
// the brush's outline under the pointer.
void paintOutlines(QPainter& painter, const EditorState& state, int scale)
{
    if (isFloating(state)) {
        const QRect shownArea = floatingArea(state).intersected(overlayCanvasArea);
        if (!shownArea.isEmpty())
            paintSelectionOutline(painter, shownArea, scale, state.view.antsPhase);
    } else if (state.tool.selection.area) {
        paintSelectionOutline(painter, *state.tool.selection.area, scale, state.view.antsPhase);
    }
    if (showsBrushOutline(state)) {
        // Each outline pixel in the inverse of the canvas pixel under it, so
        // that it shows on every colour.
        const Surface& canvas = state.document.canvas;
        for (const auto& [x, y] : brushOutline(state.tool.brush, *state.view.canvasPointer, scale)) {
            const Colour under = canvas.point(x / scale, y / scale);
            if (under != noColour)
                painter.fillRect(x, y, 1, 1, QColor::fromRgb(toRgb(~under & 0xFFFFFF)));
        }
    }
}

} // namespace

QRect canvasOverlaysArea(const EditorState& state)
{
    QRect area;
    if (state.tool.firstPoint)
        area = state.view.shapePreview.changedArea();
    if (showsBrushOutline(state)) {
        const int size = state.tool.brush.size;
        const int first = -(size - 1) / 2;
        area |= QRect(*state.view.canvasPointer + QPoint(first, first), QSize(size, size));
    }
    if (isFloating(state))
        area |= floatingArea(state).intersected(overlayCanvasArea);
    else if (state.tool.selection.area)
        area |= *state.tool.selection.area;
    return area;
}

void paintCanvasOverlays(QPainter& painter, const EditorState& state, int scale)
{
    paintCanvasOverlays(painter, state, scale, OverlayPass::Pixels);
    paintCanvasOverlays(painter, state, scale, OverlayPass::Outlines);
}

void paintCanvasOverlays(QPainter& painter, const EditorState& state, int scale, OverlayPass pass)
{
    switch (pass) {
    case OverlayPass::Pixels:
        paintOverlayPixels(painter, state, scale);
        return;
    case OverlayPass::Outlines:
        paintOutlines(painter, state, scale);
        return;
    }
}
