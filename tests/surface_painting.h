#pragma once

#include "core/surface.h"

// Fixtures paint whole surfaces through the surface's own calls, as the
// editor does.
inline void fillSurface(Surface& surface, QRgb rgb)
{
    surface.fillArea(0, 0, surface.width(), surface.height(), fromRgb(rgb));
}

inline void paintPicture(Surface& surface, const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    surface.drawPicture(rgb, rgb.rect(), QPoint(0, 0));
}
