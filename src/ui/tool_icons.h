#pragma once

#include "core/tool.h"

#include <QImage>

// The size the tools' pictures are drawn for, which the tool bar shows them
// at in a window at its laid-out size.
inline constexpr int toolPicturePixels = 24;

// The tool bar's picture of a tool, drawn at `scale` times 24 x 24 pixels (a
// window shown at that multiple of its size), in the form a pixmap keeps.
// Drawn on an image, not a pixmap, it may be made on any thread.
QImage toolPicture(Tool tool, int scale = 1);
