#include "ui/main_window.h"

#include "tools/drawing_tools.h"
#include "ui/canvas_box.h"
#include "ui/canvas_overlays.h"
#include "ui/magnifier.h"
#include "ui/picture_box.h"
#include "ui/window_placement.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QSettings>

namespace {

const QString zoomKey = QStringLiteral("magnifier/zoom");
const QString gridKey = QStringLiteral("magnifier/grid");
const QString shownKey = QStringLiteral("magnifier/shown");
const QString windowStateKey = QStringLiteral("window/state");

} // namespace

void MainWindow::buildMagnifier()
{
    m_magnifier = new Magnifier(m_state.document.canvas, this);
    m_magnifierDock = new QDockWidget(QStringLiteral("Magnifier"), this);
    m_magnifierDock->setObjectName(QStringLiteral("magnifierDock"));
    m_magnifierDock->setWidget(m_magnifier);
    addDockWidget(Qt::RightDockWidgetArea, m_magnifierDock);

    const int zoom = QSettings().value(zoomKey, MagnifiedView::firstZoom).toInt();
    m_magnifier->setZoom(std::find(MagnifiedView::zoomSteps.begin(), MagnifiedView::zoomSteps.end(), zoom)
                != MagnifiedView::zoomSteps.end()
            ? zoom
            : MagnifiedView::firstZoom);
    m_magnifier->setGridShown(QSettings().value(gridKey, true).toBool());
    connect(
        m_magnifier, &Magnifier::zoomChanged, this, [](int zoom) { QSettings().setValue(zoomKey, zoom); });

    connectCanvasView(m_magnifier);
    m_magnifier->setOverlays([this](QPainter& painter, int zoom, OverlayPass pass) {
        paintCanvasOverlays(painter, m_state, zoom, pass);
        // A pending text goes over the canvas as the stamp will paint it. The
        // form's canvas shows it with a label of its own.
        if (pass == OverlayPass::Pixels && !m_pendingText.stamp.isNull()) {
            painter.save();
            painter.scale(zoom, zoom);
            painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
            painter.drawImage(m_pendingText.at, m_pendingText.stamp);
            painter.restore();
        }
    });
    // The form's canvas outlines what the magnifier shows, and its middle
    // button centres the magnifier there.
    connect(m_magnifier, &Magnifier::shownPixelsChanged, this, [this](const QRect& pixels) {
        m_canvas->setOutline(m_magnifierDock->isVisible() ? pixels : QRect());
        if (m_magnifierDock->isVisible())
            m_state.view.magnifiedArea = pixels;
    });
    connect(m_magnifierDock, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        m_canvas->setOutline(visible ? m_magnifier->shownPixels() : QRect());
        m_state.view.magnifiedArea = visible ? std::optional(m_magnifier->shownPixels()) : std::nullopt;
    });
    connect(m_canvas, &PictureBox::buttonDown, this, [this](int button, double x, double y) {
        if (middleButtonCentres(m_canvas, button))
            m_magnifier->centreOn(QPoint(static_cast<int>(x), static_cast<int>(y)));
    });
    connect(m_magnifier, &Magnifier::shifted, this, [this](int buttons, double x, double y) {
        run([=](EditorState& state) { canvasShifted(state, buttons, static_cast<int>(x), static_cast<int>(y)); });
    });
    // Closed, the magnifier leaves no empty room beside the form, and shown
    // again it has its room back: the window takes the size it would open
    // with. A magnifier floated off the window changes nothing, least of all
    // while it is being dragged.
    connect(m_magnifierDock, &QDockWidget::visibilityChanged, this, [this] {
        if (!m_shown || !isVisible())
            return;
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (isVisible() && !m_magnifierDock->isFloating())
                    refitWindow();
            },
            Qt::QueuedConnection);
    });
    connect(m_magnifierDock, &QDockWidget::dockLocationChanged, this, &MainWindow::keepMagnifierLayout);
    connect(m_magnifierDock, &QDockWidget::topLevelChanged, this, &MainWindow::keepMagnifierLayout);
    connect(m_magnifierDock, &QDockWidget::visibilityChanged, this, &MainWindow::keepMagnifierLayout);
    restoreState(QSettings().value(windowStateKey).toByteArray());
    m_magnifierDock->setVisible(QSettings().value(shownKey, true).toBool());
}

void MainWindow::keepMagnifierLayout()
{
    // The dock also reports its showing while the window first appears, and
    // its hiding when the whole window closes, neither of which is the
    // user's choice (and the first would hold up the window with two writes
    // of the settings file). A floated dock moved or resized says nothing;
    // the window's closing keeps where it is then.
    if (!m_shown || !isVisible() || m_closed)
        return;
    QSettings().setValue(windowStateKey, saveState());
    QSettings().setValue(shownKey, m_magnifierDock->isVisible());
}

void MainWindow::addMagnifierCommands(QMenu* view)
{
    QAction* shown = m_magnifierDock->toggleViewAction();
    shown->setText(QStringLiteral("&Magnifier"));
    shown->setObjectName(QStringLiteral("magnifierAction"));
    view->addAction(shown);

    QAction* grid = view->addAction(QStringLiteral("Pixel &Grid"));
    grid->setObjectName(QStringLiteral("pixelGridAction"));
    grid->setCheckable(true);
    grid->setChecked(m_magnifier->gridShown());
    grid->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Apostrophe));
    connect(grid, &QAction::toggled, this, [this](bool on) {
        m_magnifier->setGridShown(on);
        QSettings().setValue(gridKey, on);
    });

    QAction* zoomIn = view->addAction(QStringLiteral("Zoom &In"));
    zoomIn->setObjectName(QStringLiteral("zoomInAction"));
    // + and - alone too, wherever the keys go in the window but a box that
    // takes text, which types them: most often that is the tool's button
    // just clicked, not the magnifier.
    zoomIn->setShortcuts({ QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal),
        QKeySequence(Qt::Key_Plus), QKeySequence(Qt::Key_Equal) });
    connect(zoomIn, &QAction::triggered, this, [this] { m_magnifier->zoomBy(1); });
    QAction* zoomOut = view->addAction(QStringLiteral("Zoom &Out"));
    zoomOut->setObjectName(QStringLiteral("zoomOutAction"));
    zoomOut->setShortcuts({ QKeySequence(Qt::CTRL | Qt::Key_Minus), QKeySequence(Qt::Key_Minus) });
    connect(zoomOut, &QAction::triggered, this, [this] { m_magnifier->zoomBy(-1); });
    QAction* fit = view->addAction(QStringLiteral("&Fit"));
    fit->setObjectName(QStringLiteral("fitAction"));
    fit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    connect(fit, &QAction::triggered, this, [this] { m_magnifier->fit(); });
    view->addSeparator();
}

void MainWindow::fitWindowToScreen(const QScreen* screen)
{
    if (!screen)
        return;
    const QSize available = screen->availableGeometry().size();
    // As high as the form needs: the magnifier beside it takes the width.
    const QSize wanted(sizeHint().width(), minimumSizeHint().height());
    resize(wanted.expandedTo(minimumSizeHint()).boundedTo(available - frameAllowance(*this)));
}

bool MainWindow::middleButtonCentres(const QWidget* view, int button) const
{
    return button == 4 && view == m_canvas && m_magnifierDock && m_magnifierDock->isVisible();
}
