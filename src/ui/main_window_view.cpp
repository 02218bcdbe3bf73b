#include "ui/main_window.h"

#include "ui/view_scale.h"
#include "ui/window_placement.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QStatusBar>
#include <QWindow>

void MainWindow::chooseViewScale(int scale)
{
    rememberViewScale(scale);
    setViewScale(scale);
}

void MainWindow::setViewScale(int scale)
{
    m_state.view.scale = scale;
    showViewScale();
    // The text preview is placed and sized in canvas pixels.
    refresh();
    if (!isVisible())
        return;
    // A larger form takes its room from the screen rather than from the
    // magnifier, and a smaller one gives it back.
    refitWindow();
}

void MainWindow::refitWindow()
{
    // Sized from the layout, which takes a new scale or a closed dock only
    // when it next runs.
    layout()->activate();
    fitWindowToScreen(screen());
    keepOnScreen(*this);
}

QSize MainWindow::roomOnScreen() const
{
    return screen()->availableGeometry().size() - frameAllowance(*this);
}

void MainWindow::fitWithinScreen()
{
    // The least size is the layout's, which takes a new scale only when it
    // next runs.
    layout()->activate();
    if (size() != size().boundedTo(roomOnScreen()))
        resize(size().boundedTo(roomOnScreen()));
    // A larger window may reach past the screen's edge where it stands.
    keepOnScreen(*this);
}

void MainWindow::showViewScale()
{
    const int scale = m_state.view.scale;
    m_scaledForm->apply(scale);
    addToolPictures(scale);
    // The status bar measures its height from the scale's font only as it
    // takes a layout request, which would come after the window has been
    // fitted to its screen: it takes one now.
    QEvent layoutRequest(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(statusBar(), &layoutRequest);
    for (QAction* item : m_viewScales->actions())
        item->setChecked(item->data().toInt() == scale);
}

void MainWindow::offerScalesThatFit(const QScreen* screen)
{
    if (!screen)
        return;
    const QSize available = screen->availableGeometry().size();
    const int now = m_state.view.scale;
    const QSize frame = frameAllowance(*this);
    int largest = 1;
    for (QAction* item : m_viewScales->actions()) {
        const int scale = item->data().toInt();
        // The window at its least, the magnifier docked as it is now.
        const QSize needed = m_scaledForm->leastWindowSize(scale, now) + frame;
        const bool fits = scale == 1 || needed.boundedTo(available) == needed;
        item->setEnabled(fits);
        const QString why = QStringLiteral("Not offered: at %1\u00d7 the window needs %2 \u00d7 %3 pixels, "
                                           "and this screen has room for %4 \u00d7 %5");
        item->setToolTip(fits ? QString()
                              : why.arg(scale)
                                    .arg(needed.width())
                                    .arg(needed.height())
                                    .arg(available.width())
                                    .arg(available.height()));
        if (fits)
            largest = std::max(largest, scale);
    }
    // The remembered choice stays as it was: on a screen that holds it again
    // the next start shows it.
    if (now > largest)
        setViewScale(largest);
    else if (isVisible() && size() != size().boundedTo(roomOnScreen()))
        fitWithinScreen();
}

void MainWindow::watchScreen()
{
    QWindow* window = windowHandle();
    if (!window)
        return;
    const auto watch = [this](QScreen* screen) {
        disconnect(m_screenAreaWatch);
        offerScalesThatFit(screen);
        // Another screen may have another pixel ratio.
        addToolPictures(m_state.view.scale);
        if (screen) {
            const auto offer = [this, screen] { offerScalesThatFit(screen); };
            m_screenAreaWatch
                = connect(screen, &QScreen::availableGeometryChanged, this, offer, Qt::QueuedConnection);
        }
    };
    // Queued: the screen changes while the move that brought the window here
    // is still being handled, and a resize in the midst of it is undone when
    // that move's geometry is taken.
    connect(window, &QWindow::screenChanged, this, watch, Qt::QueuedConnection);
    watch(window->screen());
}
