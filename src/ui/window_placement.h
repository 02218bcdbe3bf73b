#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where a window's frame goes: at `laidOut` when `available` holds the whole
// frame there, otherwise moved only as far as keeps it wholly inside. A frame
// larger than `available` keeps its top-left corner, and so its title bar, on
// the screen.
QPoint framePosition(QPoint laidOut, QSize frame, QRect available);

// Shows a top-level window with its frame placed by framePosition on the
// screen's available area. The frame's size is known only once the window is
// shown, so it is placed before and again after.
void showPlaced(QWidget& window, QPoint laidOut);

// The room a window system's frame (title bar and borders) takes round a
// window: as measured once it is shown, but never less than a usual frame,
// since some window managers tell theirs only after the window has appeared.
QSize frameAllowance(const QWidget& window);

// After a shown window changed its size: moves its frame only as far as keeps
// it wholly on its screen, as framePosition does.
void keepOnScreen(QWidget& window);
