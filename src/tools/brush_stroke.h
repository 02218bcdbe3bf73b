#pragma once

#include "core/brush.h"
#include "core/surface.h"

#include <QPoint>

// The brush painted at one point.
void stampBrush(Surface& surface, const Brush& brush, QPoint at, Colour colour);

// The brush painted at every point of the line from `from` to `to`, both
// included, so that a stroke has no gap however far the pointer jumped. A
// brush of size 1 paints exactly the line.
void brushLine(Surface& surface, const Brush& brush, QPoint from, QPoint to, Colour colour);
