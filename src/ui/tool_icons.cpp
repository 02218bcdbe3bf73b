#include "ui/tool_icons.h"

#include <QPainter>
#include <QPainterPath>

namespace {

void drawToolPicture(QPainter& p, Tool tool)
{
    const QColor ink(40, 40, 40);
    const QColor paint(200, 40, 40);
    p.setPen(QPen(ink, 2));
    switch (tool) {
    case Tool::Select:
        // The dashed outline a selection shows.
        p.setPen(QPen(ink, 2, Qt::DashLine));
        p.drawRect(4, 5, 16, 14);
        break;
    case Tool::Draw: {
        QPainterPath stroke;
        stroke.moveTo(3, 18);
        stroke.cubicTo(7, 4, 12, 22, 21, 5);
        p.drawPath(stroke);
        break;
    }
    case Tool::Line:
        p.drawLine(4, 20, 20, 4);
        break;
    case Tool::Box:
        p.drawRect(4, 6, 16, 12);
        break;
    case Tool::BoxFill:
        p.setBrush(paint);
        p.drawRect(4, 6, 16, 12);
        break;
    case Tool::Circle:
        p.drawEllipse(QPoint(12, 12), 8, 8);
        break;
    case Tool::FillCircle:
        p.setBrush(paint);
        p.drawEllipse(QPoint(12, 12), 8, 8);
        break;
    case Tool::Gradient: {
        p.setPen(Qt::NoPen);
        for (int band = 0; band < 4; ++band) {
            p.setBrush(QColor::fromHsv(0, 0, 40 + 60 * band));
            p.drawRect(4, 4 + 4 * band, 16, 4);
        }
        p.setPen(QPen(ink, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(4, 4, 16, 16);
        break;
    }
    case Tool::Change:
        p.setBrush(QColor(60, 110, 200));
        p.drawRect(3, 3, 8, 8);
        p.setBrush(paint);
        p.drawRect(13, 13, 8, 8);
        p.drawLine(9, 15, 13, 11);
        break;
    case Tool::Zoom:
        p.drawEllipse(QPoint(10, 10), 6, 6);
        p.setPen(QPen(ink, 3));
        p.drawLine(15, 15, 21, 21);
        break;
    case Tool::Text: {
        // A capital A, drawn rather than written: a font of its own (a bold
        // face, read from its file) would cost more than all the other
        // pictures together, at a time when the window waits for its fonts.
        p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.drawPolyline(QPolygon {{4, 21}, {12, 3}, {20, 21}});
        p.setPen(QPen(ink, 2));
        p.drawLine(8, 14, 16, 14);
        break;
    }
    case Tool::Fill: {
        // A tipped bucket with paint running out of it.
        QPolygon bucket {{5, 9}, {13, 3}, {20, 12}, {12, 18}};
        p.drawPolygon(bucket);
        p.setPen(Qt::NoPen);
        p.setBrush(paint);
        p.drawEllipse(QPoint(19, 18), 3, 4);
        break;
    }
    case Tool::Pick:
        // An eyedropper: the bulb top right, the tip bottom left.
        p.setPen(QPen(ink, 3));
        p.drawLine(5, 19, 15, 9);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(QPoint(17, 7), 4, 4);
        p.setBrush(paint);
        p.drawEllipse(QPoint(4, 20), 2, 2);
        break;
    }
}

} // namespace

QImage toolPicture(Tool tool, int scale)
{
    const int side = toolPicturePixels * scale;
    QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The lines grow with the picture, as the rest of the window's do.
    painter.scale(scale, scale);
    drawToolPicture(painter, tool);
    painter.end();
    return picture;
}
