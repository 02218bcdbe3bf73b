#pragma once

#include "core/tool.h"

#include <QImage>

// The tool bar's picture of a tool, drawn at 24 x 24 pixels, in the form a
// pixmap keeps. Drawn on an image, not a pixmap, it may be made on any thread.
QImage toolPicture(Tool tool);
