#include "ui/picture_box.h"

#include "core/surface.h"

#include <QMouseEvent>
#include <QPainter>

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

double PictureBox::toUnits(int pixels) const
{
    return pixels * m_surface.unitsPerPixel();
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), m_surface.drawnImage(), event->rect());
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit buttonDown(buttonValue(event->button()), toUnits(at.x()), toUnits(at.y()));
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit moved(buttonValue(event->buttons()), toUnits(at.x()), toUnits(at.y()));
}

void PictureBox::mouseReleaseEvent(QMouseEvent*)
{
    emit released();
}
