#include "ui/window_placement.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>

QPoint framePosition(QPoint laidOut, QSize frame, QRect available)
{
    // The far edge first, then the near one, so that the near one wins.
    const int x = std::max(std::min(laidOut.x(), available.right() + 1 - frame.width()), available.left());
    const int y = std::max(std::min(laidOut.y(), available.bottom() + 1 - frame.height()), available.top());
    return {x, y};
}

namespace {

void place(QWidget& window, QPoint laidOut)
{
    const QScreen* screen = QGuiApplication::screenAt(laidOut);
    if (!screen)
        screen = window.screen();
    // A window's position is that of its frame.
    window.move(framePosition(laidOut, window.frameGeometry().size(), screen->availableGeometry()));
}

} // namespace

void showPlaced(QWidget& window, QPoint laidOut)
{
    place(window, laidOut);
    window.show();
    place(window, laidOut);
    // Some window managers tell the frame's size only after the window has
    // appeared.
    QTimer::singleShot(0, &window, [&window, laidOut] { place(window, laidOut); });
}

QSize frameAllowance(const QWidget& window)
{
    const QSize usual(16, 40);
    return (window.frameGeometry().size() - window.size()).expandedTo(usual);
}

void keepOnScreen(QWidget& window)
{
    // A window sized by its layout takes its new size only when the layout
    // next runs; run it now, so that the frame measured is the new one.
    if (window.layout())
        window.layout()->activate();
    const QPoint at = window.frameGeometry().topLeft();
    place(window, at);
    QTimer::singleShot(0, &window, [&window, at] { place(window, at); });
}
