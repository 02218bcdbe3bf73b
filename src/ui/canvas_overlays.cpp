#include "ui/canvas_overlays.h"

#include <QLine>
#include <QPainter>
#include <QVector>
#include <set>
#include <utility>

namespace {

// The edges between the brush's pixels and the pixels around them, in canvas
// pixel corners.
QVector<QLineF> brushOutline(const Brush& brush, QPoint at)
{
    std::set<std::pair<int, int>> inside;
    for (const BrushRun& run : brushRuns(brush))
        for (int dx = run.left; dx <= run.right; ++dx)
            inside.insert({at.x() + dx, at.y() + run.dy});
    QVector<QLineF> edges;
    for (const auto& [x, y] : inside) {
        if (!inside.count({x, y - 1}))
            edges.append(QLineF(x, y, x + 1, y));
        if (!inside.count({x, y + 1}))
            edges.append(QLineF(x, y + 1, x + 1, y + 1));
        if (!inside.count({x - 1, y}))
            edges.append(QLineF(x, y, x, y + 1));
        if (!inside.count({x + 1, y}))
            edges.append(QLineF(x + 1, y, x + 1, y + 1));
    }
    return edges;
}

} // namespace

void paintCanvasOverlays(QPainter& painter, const EditorState& state)
{
    const Surface& preview = state.view.shapePreview;
    const QRect drawn = preview.changedArea();
    if (state.tool.firstPoint && !drawn.isEmpty()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(drawn.topLeft(), preview.drawnImage(), drawn);
    }
    const std::optional<QPoint>& pointer = state.view.canvasPointer;
    if (pointer && state.tool.drawTool == Tool::Draw && state.tool.brush.size > 1) {
        painter.save();
        // Inverted, so that it shows on every colour.
        painter.setCompositionMode(QPainter::CompositionMode_Difference);
        QPen pen(Qt::white);
        pen.setCosmetic(true);
        pen.setWidth(1);
        painter.setPen(pen);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.drawLines(brushOutline(state.tool.brush, *pointer));
        painter.restore();
    }
}
