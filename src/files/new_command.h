#pragma once

#include "core/editor_state.h"

// File -> New: after the question about unsaved work, a white canvas that
// belongs to no file, with a history of its own.
void newCommand(EditorState& state);
