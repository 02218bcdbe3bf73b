#pragma once

#include <QWidget>

class Surface;

// Shows a surface and reports mouse presses, moves and releases in the
// surface's own units, with the keyboard modifiers held. Button values: 1
// left, 2 right, 4 middle; a move reports the set of buttons held (3 for left
// and right together), a press and a release the one button.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(const QString& objectName, Surface& surface, QWidget* parent);

    Surface& surface() { return m_surface; }

    // Shows each surface pixel as a scale x scale square of its exact colour;
    // presses and moves still report the surface pixel under the pointer.
    void setScale(int scale);
    int scale() const { return m_scale; }
    // An outline drawn around the given surface pixels, over the picture and
    // never into it (where the magnifier looks); none when empty.
    void setOutline(const QRect& pixels);
    // Repaints the squares of the given surface pixels.
    void showArea(const QRect& pixels);

signals:
    void buttonDown(int button, double x, double y, Qt::KeyboardModifiers modifiers);
    void moved(int buttons, double x, double y, Qt::KeyboardModifiers modifiers);
    void released(int button, double x, double y, Qt::KeyboardModifiers modifiers);
    // The pointer has left the picture.
    void left();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    double toUnits(double widgetPixels) const;

    Surface& m_surface;
    int m_scale = 1;
    QRect m_outline;
};

int buttonValue(Qt::MouseButtons buttons);
