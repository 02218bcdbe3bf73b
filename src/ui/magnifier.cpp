#include "ui/magnifier.h"

#include "core/surface.h"
#include "ui/picture_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// The rank of a grid line where two cross: the stronger line runs unbroken.
int strength(GridLine line) { return static_cast<int>(line); }

// Each canvas pixel of `shown` (the pixels from `first` on, one to one) as a
// side x side square of its colour, into the top left of `into`, which is at
// least that large. With the grid, the top row and the left column of every
// square are a line between pixels in the grid's colour over that pixel;
// where two cross, the stronger wins, and of two alike the column. Qt's own
// scaling of a picture steps through it in fixed point, which at some sides
// and pixel ratios makes a square one screen pixel wider than its neighbour.
void magnify(const QImage& shown, int side, bool grid, QPoint first, QImage& into)
{
    const int width = shown.width() * side;
    std::vector<QRgb> top(static_cast<std::size_t>(width));
    for (int y = 0; y < shown.height(); ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
        auto* body = reinterpret_cast<QRgb*>(into.scanLine(y * side));
        const GridLine across = gridLineAt(first.y() + y);
        for (int x = 0; x < shown.width(); ++x) {
            QRgb* square = body + x * side;
            QRgb* squareTop = top.data() + x * side;
            std::fill_n(square, side, pixels[x]);
            if (!grid)
                continue;
            const Colour colour = fromRgb(pixels[x]);
            const GridLine down = gridLineAt(first.x() + x);
            std::fill_n(squareTop, side, toRgb(gridLineColour(colour, across)));
            square[0] = toRgb(gridLineColour(colour, down));
            if (strength(down) >= strength(across))
                squareTop[0] = square[0];
        }
        const auto rowBytes = static_cast<std::size_t>(width) * sizeof(QRgb);
        for (int r = 1; r < side; ++r)
            std::memcpy(into.scanLine(y * side + r), body, rowBytes);
        if (grid)
            std::memcpy(body, top.data(), rowBytes);
    }
}

} // namespace

Magnifier::Magnifier(const Surface& canvas, QWidget* parent)
    : QAbstractScrollArea(parent)
    , m_canvas(canvas)
{
    setObjectName(QStringLiteral("magnifier"));
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setMouseTracking(true);
    viewport()->setCursor(Qt::CrossCursor);
    setFocusPolicy(Qt::WheelFocus);
    qApp->installEventFilter(this);
    horizontalScrollBar()->setSingleStep(16);
    verticalScrollBar()->setSingleStep(16);
    showScroll();
}

QSize Magnifier::canvasSize() const { return { m_canvas.widthPixels(), m_canvas.heightPixels() }; }

QRect Magnifier::shownPixels() const { return m_view.visiblePixels(screenSize(), canvasSize()); }

QSize Magnifier::screenSize() const
{
    const QSize size = viewport()->size();
    return { static_cast<int>(std::lround(size.width() * m_view.pixelRatio)),
        static_cast<int>(std::lround(size.height() * m_view.pixelRatio)) };
}

QPointF Magnifier::onScreen(QPointF viewportPoint) const { return viewportPoint * m_view.pixelRatio; }

QRect Magnifier::fromScreen(const QRect& screenArea) const
{
    const double ratio = m_view.pixelRatio;
    return QRectF(QPointF(screenArea.topLeft()) / ratio, QSizeF(screenArea.size()) / ratio).toAlignedRect();
}

void Magnifier::followPixelRatio()
{
    const double ratio = viewport()->devicePixelRatioF();
    if (ratio == m_view.pixelRatio)
        return;
    const QSize before = screenSize();
    const QPoint centre = m_view.pixelAt(QPointF(before.width() / 2.0, before.height() / 2.0));
    m_view.pixelRatio = ratio;
    m_view.centreOn(centre, screenSize());
}

void Magnifier::setZoom(int zoom)
{
    const int steps = static_cast<int>(std::find(m_view.zoomSteps.begin(), m_view.zoomSteps.end(), zoom)
        - std::find(m_view.zoomSteps.begin(), m_view.zoomSteps.end(), m_view.zoom));
    zoomBy(steps);
}

void Magnifier::zoomBy(int steps)
{
    zoomBy(steps, QPointF(viewport()->width() / 2.0, viewport()->height() / 2.0));
}

void Magnifier::zoomBy(int steps, QPointF anchor)
{
    const int before = m_view.zoom;
    m_view.zoomAbout(onScreen(anchor), steps);
    showScroll();
    if (m_view.zoom != before)
        emit zoomChanged(m_view.zoom);
}

void Magnifier::fit()
{
    const int zoom = m_view.fitZoom(screenSize(), canvasSize());
    const bool changed = zoom != m_view.zoom;
    m_view.zoom = zoom;
    showScroll();
    if (changed)
        emit zoomChanged(zoom);
}

void Magnifier::centreOn(QPoint pixel)
{
    m_view.centreOn(pixel, screenSize());
    showScroll();
}

void Magnifier::setGridShown(bool shown)
{
    m_gridShown = shown;
    viewport()->update();
}

void Magnifier::showArea(const QRect& pixels)
{
    const QRect shown = pixels & shownPixels();
    if (shown.isEmpty())
        return;
    // The grid lines at either edge belong to the squares' neighbours too.
    viewport()->update(fromScreen(
        QRect(m_view.squareOf(shown.topLeft()).topLeft(), shown.size() * m_view.square()).adjusted(0, 0, 1, 1)));
}

void Magnifier::setOverlays(std::function<void(QPainter&, int side, OverlayPass pass)> paint)
{
    m_overlays = std::move(paint);
}

void Magnifier::showOverlays(const QRect& pixels)
{
    showArea(m_overlaysShown | pixels);
    m_overlaysShown = pixels;
}

bool Magnifier::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Enter)
        m_pointerOver = true;
    if (event->type() == QEvent::Leave) {
        m_pointerOver = false;
        m_pointerAt.reset();
        emit left();
    }
    // Another screen may have another pixel ratio.
    if (event->type() == QEvent::ScreenChangeInternal)
        showScroll();
    return QAbstractScrollArea::viewportEvent(event);
}

void Magnifier::showScroll()
{
    followPixelRatio();
    const QSize viewSize = screenSize();
    m_view.clampScroll(viewSize, canvasSize());
    const QSize magnified = canvasSize() * m_view.square();
    m_updatingBars = true;
    horizontalScrollBar()->setRange(0, std::max(0, magnified.width() - viewSize.width()));
    horizontalScrollBar()->setPageStep(viewSize.width());
    horizontalScrollBar()->setValue(std::max(0, m_view.scroll.x()));
    verticalScrollBar()->setRange(0, std::max(0, magnified.height() - viewSize.height()));
    verticalScrollBar()->setPageStep(viewSize.height());
    verticalScrollBar()->setValue(std::max(0, m_view.scroll.y()));
    m_updatingBars = false;
    viewport()->update();
    emit shownPixelsChanged(shownPixels());
    reportPixelUnderPointer();
}

QPoint Magnifier::notePointer(QPointF at)
{
    m_pointerAt = at;
    m_pointerPixel = m_view.pixelAt(onScreen(at));
    return m_pointerPixel;
}

void Magnifier::reportPixelUnderPointer()
{
    // While the view pans, the pointer holds the canvas where it is.
    if (!m_pointerAt || m_panFrom)
        return;
    const QPoint at = m_view.pixelAt(onScreen(*m_pointerAt));
    if (at == m_pointerPixel)
        return;
    m_pointerPixel = at;
    emit shifted(buttonValue(m_buttons), at.x(), at.y());
}

void Magnifier::scrollContentsBy(int, int)
{
    if (m_updatingBars)
        return;
    m_view.scroll = { horizontalScrollBar()->value(), verticalScrollBar()->value() };
    showScroll();
}

void Magnifier::panBy(QPoint screenPixels)
{
    m_view.scroll -= screenPixels;
    showScroll();
}

void Magnifier::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    showScroll();
}

void Magnifier::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    const QRect exposed = event->rect();
    painter.fillRect(exposed, palette().color(QPalette::Dark));
    // Drawn in the screen's own pixels, whatever its pixel ratio.
    const double ratio = m_view.pixelRatio;
    painter.scale(1 / ratio, 1 / ratio);
    const QRect exposedOnScreen = QRectF(onScreen(exposed.topLeft()), QSizeF(exposed.size()) * ratio).toAlignedRect();
    const QRect pixels = QRect(m_view.pixelAt(exposedOnScreen.topLeft()), m_view.pixelAt(exposedOnScreen.bottomRight()))
        & QRect(QPoint(0, 0), canvasSize());
    if (pixels.isEmpty())
        return;
    const int side = m_view.square();
    const QSize size = pixels.size() * side;
    if (m_magnified.width() < size.width() || m_magnified.height() < size.height())
        m_magnified = QImage(size.expandedTo(m_magnified.size()), QImage::Format_RGB32);
    // Whole squares, never smoothed: each pixel in its exact colour.
    magnify(lookOf(pixels), side, m_gridShown && m_view.zoom >= MagnifiedView::gridFromZoom, pixels.topLeft(),
            m_magnified);
    painter.drawImage(m_view.squareOf(pixels.topLeft()).topLeft(), m_magnified, QRect(QPoint(0, 0), size));
    // The outlines go over the grid, which hides none of them.
    if (m_overlays) {
        painter.translate(-m_view.scroll);
        m_overlays(painter, side, OverlayPass::Outlines);
    }
}

QImage Magnifier::lookOf(const QRect& pixels) const
{
    QImage look = m_canvas.drawnImage().copy(pixels);
    // A pending shape or a floating picture shows in place of the canvas's
    // pixels, so the grid lines it up in its own colours as it does the canvas.
    if (m_overlays && m_overlaysShown.intersects(pixels)) {
        QPainter painter(&look);
        painter.translate(-pixels.topLeft());
        m_overlays(painter, 1, OverlayPass::Pixels);
    }
    return look;
}

void Magnifier::wheelEvent(QWheelEvent* event)
{
    const QPoint turned = event->angleDelta();
    m_pointerAt = event->position();
    if (event->modifiers() & Qt::ShiftModifier) {
        // Shift turns a wheel's vertical turn into a sideways pan.
        panBy(QPoint(turned.y() != 0 ? turned.y() : turned.x(), 0) / 2);
    } else if (turned.y() != 0) {
        zoomBy(turned.y() > 0 ? 1 : -1, event->position());
    }
    event->accept();
}

void Magnifier::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    m_buttons = event->buttons();
    if (event->button() == Qt::MiddleButton || (m_spaceHeld && event->button() == Qt::LeftButton)) {
        m_panFrom = onScreen(event->position()).toPoint();
        viewport()->setCursor(Qt::ClosedHandCursor);
        return;
    }
    const QPoint at = notePointer(event->position());
    emit buttonDown(buttonValue(event->button()), at.x(), at.y(), event->modifiers());
}

void Magnifier::mouseMoveEvent(QMouseEvent* event)
{
    m_buttons = event->buttons();
    if (m_panFrom) {
        const QPoint now = onScreen(event->position()).toPoint();
        panBy(now - *m_panFrom);
        m_panFrom = now;
        return;
    }
    const QPoint at = notePointer(event->position());
    emit moved(buttonValue(event->buttons()), at.x(), at.y(), event->modifiers());
}

void Magnifier::mouseReleaseEvent(QMouseEvent* event)
{
    m_buttons = event->buttons();
    if (m_panFrom) {
        if (!(event->buttons() & (Qt::MiddleButton | Qt::LeftButton))) {
            m_panFrom.reset();
            viewport()->setCursor(m_spaceHeld ? Qt::OpenHandCursor : Qt::CrossCursor);
            m_pointerAt = event->position();
            reportPixelUnderPointer();
        }
        return;
    }
    const QPoint at = notePointer(event->position());
    emit released(buttonValue(event->button()), at.x(), at.y(), event->modifiers());
}

void Magnifier::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
        if (!event->isAutoRepeat())
            holdSpace(true);
        return;
    // Docked, the window's View -> Zoom In and Zoom Out take these keys first;
    // they come here while the magnifier, floated, has the keys to itself.
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        zoomBy(1);
        return;
    case Qt::Key_Minus:
        zoomBy(-1);
        return;
    default:
        QAbstractScrollArea::keyPressEvent(event);
    }
}

void Magnifier::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        holdSpace(false);
        return;
    }
    QAbstractScrollArea::keyReleaseEvent(event);
}

void Magnifier::holdSpace(bool held)
{
    m_spaceHeld = held;
    // A drag that pans goes on panning until its button is let go, Space or
    // no Space: the rest of it is no stroke.
    if (m_panFrom)
        return;
    viewport()->setCursor(held ? Qt::OpenHandCursor : Qt::CrossCursor);
}

bool Magnifier::eventFilter(QObject* watched, QEvent* event)
{
    // Space held with the pointer over the view, docked or floated, pans it
    // wherever in its main window the keys go, which is most often the tool's
    // button just clicked, which Space would press; but not in a box that
    // takes text, where Space is a space.
    const bool keyEvent = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (!keyEvent || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Space || watched == this)
        return false;
    // Not in a dialog either: its buttons take Space.
    const QWidget* owner = window();
    while (owner->parentWidget())
        owner = owner->parentWidget()->window();
    const QWidget* focus = QApplication::focusWidget();
    if (!focus || focus == this || focus->testAttribute(Qt::WA_InputMethodEnabled) || focus->window() != owner)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (event->type() == QEvent::KeyPress) {
        if (!m_spaceHeld && !m_pointerOver)
            return false;
        if (!key->isAutoRepeat())
            holdSpace(true);
        return true;
    }
    if (!m_spaceHeld)
        return false;
    if (!key->isAutoRepeat())
        holdSpace(false);
    return true;
}
