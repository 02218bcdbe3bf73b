#pragma once

#include <QLabel>
#include <QPixmap>

// Label5: the pending text as the stamp will paint it. It keeps the text,
// font and colour of a label for whoever reads them, but draws the stamp's
// own pixels, magnified by whole pixels to the view's scale, in place of
// letters drawn at screen resolution, which would not be the stamp's.
class TextPreview : public QLabel {
public:
    explicit TextPreview(QWidget* parent);

    // The stamp's picture (text_stamp.h) at `scale`; the margin is where the
    // text's position lies inside it.
    void showStamp(const QImage& stamp, int marginPixels, int scale);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_stamp;
};
