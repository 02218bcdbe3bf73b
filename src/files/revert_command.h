#pragma once

#include "core/editor_state.h"

// Revert: reloads the current file after asking.
void revertCommand(EditorState& state);
