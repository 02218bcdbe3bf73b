/*
 * Turns the stamp into a pixmap enlarged by whole pixels, sizes the label to it, and paints it at
 * the label's top-left.
 */
#include "ui/text_preview.h"

#include <QPainter>

TextPreview::TextPreview(QWidget* parent)
    : QLabel(parent)
{
}

void TextPreview::showStamp(const QImage& stamp, int marginPixels, int scale)
{
    // A 40 x 12 stamp at scale 3, for example, becomes 120 x 36, and the label is fixed to that
    // size.
    m_stamp = QPixmap::fromImage(stamp.scaled(stamp.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    setMargin(marginPixels * scale);
    setFixedSize(m_stamp.size());
    update();
}

void TextPreview::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    // Each stamp pixel a square of screen pixels, never blurred.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawPixmap(0, 0, m_stamp);
}
