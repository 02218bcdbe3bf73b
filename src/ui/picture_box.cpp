#include "ui/picture_box.h"

#include "core/surface.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

int buttonValue(Qt::MouseButtons buttons)
{
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0)
        | (buttons & Qt::MiddleButton ? 4 : 0);
}

PictureBox::PictureBox(const QString& objectName, Surface& surface, QWidget* parent)
    : QWidget(parent)
    , m_surface(surface)
{
    setObjectName(objectName);
    setFixedSize(surface.widthPixels(), surface.heightPixels());
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void PictureBox::setScale(int scale)
{
    m_scale = scale;
    setFixedSize(m_surface.widthPixels() * scale, m_surface.heightPixels() * scale);
    update();
}

double PictureBox::toUnits(double widgetPixels) const
{
    // Rounded down, not to the nearest: every point of a pixel's square,
    // and of a display pixel's fraction of it, belongs to that pixel. Drags
    // beyond the left and top edges keep counting down.
    return std::floor(widgetPixels / m_scale) * m_surface.unitsPerPixel();
}

void PictureBox::setOutline(const QRect& pixels)
{
    if (pixels == m_outline)
        return;
    m_outline = pixels;
    update();
}

void PictureBox::showArea(const QRect& pixels)
{
    if (!pixels.isEmpty())
        update(QRect(pixels.topLeft() * m_scale, pixels.size() * m_scale));
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    // Whole surface pixels, so that a repaint of part of a square paints it
    // in the one colour the rest of it has.
    const QRect exposed = event->rect();
    const QRect source(QPoint(exposed.left() / m_scale, exposed.top() / m_scale),
                       QPoint(exposed.right() / m_scale, exposed.bottom() / m_scale));
    QPainter painter(this);
    // Never smoothed: each pixel stays a square of its exact colour.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(source.topLeft() * m_scale, source.size() * m_scale), m_surface.drawnImage(), source);
    if (m_outline.isEmpty())
        return;
    // Black with white dashes, which shows over every colour.
    const QRect outline
        = QRect(m_outline.topLeft() * m_scale, m_outline.size() * m_scale).adjusted(0, 0, -1, -1);
    QPen dashes(Qt::white, 0, Qt::CustomDashLine);
    dashes.setDashPattern({ 3, 3 });
    for (const QPen& pen : { QPen(Qt::black, 0), dashes }) {
        painter.setPen(pen);
        painter.drawRect(outline);
    }
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    emit buttonDown(buttonValue(event->button()), toUnits(at.x()), toUnits(at.y()), event->modifiers());
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    emit moved(buttonValue(event->buttons()), toUnits(at.x()), toUnits(at.y()), event->modifiers());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    emit released(buttonValue(event->button()), toUnits(at.x()), toUnits(at.y()), event->modifiers());
}

void PictureBox::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    emit left();
}
