#pragma once

#include "core/editor_state.h"

// Draws the strip for `rows` finished rows of 256: a dark blue bar, white
// beyond it and the percentage.
void drawProgress(Surface& strip, int rows);

// Records the progress of the running pass. The picture depends only on the
// last count, so it is drawn when someone can see it: at most about once a
// display frame, and always for the last row of a pass.
void showProgress(EditorState& state, int rows);
