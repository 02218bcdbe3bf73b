#pragma once

#include "core/magnified_view.h"
#include "ui/overlay_pass.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <functional>
#include <optional>

class Surface;

// A paintable, magnified view of the canvas. Presses, moves and releases
// arrive in canvas pixels with the same signals as the form's canvas, so the
// same handlers paint through either. The view draws only what is visible,
// each canvas pixel a square of its exact colour, with a pixel grid from 4x
// on; the grid is the view's own and never reaches the canvas.
//
// The wheel zooms about the pointer; Shift+wheel, the scroll bars, the middle
// button and a drag with Space held pan.
class Magnifier : public QAbstractScrollArea {
    Q_OBJECT
public:
    Magnifier(const Surface& canvas, QWidget* parent);

    const MagnifiedView& view() const { return m_view; }
    // The zoom about the view's centre, or about a point of the viewport.
    void setZoom(int zoom);
    void zoomBy(int steps);
    void zoomBy(int steps, QPointF anchor);
    // The largest zoom that shows the whole canvas.
    void fit();
    void centreOn(QPoint pixel);
    void setGridShown(bool shown);
    bool gridShown() const { return m_gridShown; }

    // Repaints the squares of the given canvas pixels.
    void showArea(const QRect& pixels);
    // What the view draws over the canvas (a pending shape, the brush), one
    // pass at a time, with the painter at the canvas's origin and each pixel
    // a square of the given side; and the canvas pixels it covers now, so
    // that where it was and where it is are repainted.
    void setOverlays(std::function<void(QPainter&, int side, OverlayPass pass)> paint);
    void showOverlays(const QRect& pixels);
    // The canvas pixels in view.
    QRect shownPixels() const;

    QSize sizeHint() const override { return { 512, 512 }; }

signals:
    void buttonDown(int button, double x, double y, Qt::KeyboardModifiers modifiers);
    void moved(int buttons, double x, double y, Qt::KeyboardModifiers modifiers);
    void released(int button, double x, double y, Qt::KeyboardModifiers modifiers);
    // A zoom or a scroll put another pixel under a pointer that stayed still.
    void shifted(int buttons, double x, double y);
    // The pointer has left the view.
    void left();
    // The zoom or the scroll changed what the view shows.
    void shownPixelsChanged(const QRect& pixels);
    void zoomChanged(int zoom);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSize canvasSize() const;
    // The view is mapped and drawn in the screen's own pixels (see
    // MagnifiedView): the viewport's size and a point of it in those, and an
    // area of those as the viewport's pixels that cover it.
    QSize screenSize() const;
    QPointF onScreen(QPointF viewportPoint) const;
    QRect fromScreen(const QRect& screenArea) const;
    // Takes the screen's pixel ratio, if it changed, keeping the pixel at the
    // view's centre where it is.
    void followPixelRatio();
    // The canvas pixels as the view shows them, one to one: with the
    // overlays' pixels (a pending shape, a floating picture) in place.
    QImage lookOf(const QRect& pixels) const;
    // Takes the view's scroll into the scroll bars (clamped), and repaints.
    void showScroll();
    // Where the pointer is, as a move over the view reports it; the canvas
    // pixel under it.
    QPoint notePointer(QPointF at);
    // A zoom or a scroll moves the canvas under a pointer that stays still:
    // the pixel now under it is reported as a move, so that the readout, the
    // brush's outline and a pending shape go on following the pointer.
    void reportPixelUnderPointer();
    void panBy(QPoint screenPixels);
    // Space held: a left-button drag pans.
    void holdSpace(bool held);

    const Surface& m_canvas;
    MagnifiedView m_view;
    bool m_gridShown = true;
    bool m_spaceHeld = false;
    // Between the pointer's entering the view and its leaving.
    bool m_pointerOver = false;
    // Where the last pan move was, in screen pixels, while the middle button
    // or Space pans.
    std::optional<QPoint> m_panFrom;
    // The pointer's last place in the view and the canvas pixel reported
    // there, until it leaves.
    std::optional<QPointF> m_pointerAt;
    QPoint m_pointerPixel;
    // The buttons held over the view, as its own mouse events last said.
    Qt::MouseButtons m_buttons;
    bool m_updatingBars = false;
    // The squares of the pixels a paint shows, made anew in place at each
    // paint; kept between paints so that a full repaint takes no new memory.
    QImage m_magnified;
    std::function<void(QPainter&, int side, OverlayPass pass)> m_overlays;
    QRect m_overlaysShown;
};
