#pragma once

#include <QWidget>

class Surface;

// Shows a surface and reports mouse presses and moves in the surface's own
// units. Button values: 1 left, 2 right, 4 middle; a move reports the set of
// buttons held (3 for left and right together).
class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(const QString& objectName, Surface& surface, QWidget* parent);

    Surface& surface() { return m_surface; }

    // Shows each surface pixel as a scale x scale square of its exact colour;
    // presses and moves still report the surface pixel under the pointer.
    void setScale(int scale);
    int scale() const { return m_scale; }

signals:
    void buttonDown(int button, double x, double y);
    void moved(int buttons, double x, double y);
    void released();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    double toUnits(double widgetPixels) const;

    Surface& m_surface;
    int m_scale = 1;
};

int buttonValue(Qt::MouseButtons buttons);
