#pragma once

#include "core/tool.h"

#include <QIcon>

// The tool bar's picture of a tool, drawn at 24 x 24 pixels.
QIcon toolIcon(Tool tool);
