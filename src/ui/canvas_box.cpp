/*
 * Paints the canvas picture with its overlays on top, and tracks where the overlays were last
 * drawn.
 */
#include "ui/canvas_box.h"

#include "ui/canvas_overlays.h"

#include <QPainter>

CanvasBox::CanvasBox(const QString& objectName, EditorState& state, QWidget* parent)
    : PictureBox(objectName, state.document.canvas, parent)
    , m_state(state)
{
}

void CanvasBox::showOverlays()
{
    const QRect now = canvasOverlaysArea(m_state);
    // The union repaints overlays that have moved away as well as those now shown.
    showArea(m_overlaysShown | now);
    m_overlaysShown = now;
}

void CanvasBox::paintEvent(QPaintEvent* event)
{
    PictureBox::paintEvent(event);
    QPainter painter(this);
    paintCanvasOverlays(painter, m_state, scale());
}
