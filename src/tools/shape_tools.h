#pragma once

#include "core/editor_state.h"
#include "tools/text_step.h"

// Line, Box and Box Fill: both clicks need a painting button; the first marks
// its corner.
TextStep straightClick(EditorState& state, int button, int x, int y);

// Circle and Fill Circle: any button takes the centre, a painting button the
// point on the rim.
TextStep circleClick(EditorState& state, int button, int x, int y);
