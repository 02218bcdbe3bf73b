#pragma once

#include "core/editor_state.h"

// Edit > Undo: takes back the last step. A stroke or a line still being drawn
// is ended first and is what goes; a pending two-click shape is abandoned.
void undoCommand(EditorState& state);

// Edit > Redo: does the last undone step again.
void redoCommand(EditorState& state);
