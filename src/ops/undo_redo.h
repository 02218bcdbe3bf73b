#pragma once

#include "core/editor_state.h"

// Edit > Undo: takes back the last step. A stroke or a line still being drawn
// is ended first and is what goes; a pending two-click shape is abandoned.
void undoCommand(EditorState& state);

// Edit > Redo: does the last undone step again. Nothing while a picture
// floats or a stroke or a shape's first pixel is still open: that work,
// once a step, ends the undone steps, and redoing one under it would split it.
void redoCommand(EditorState& state);

// The steps Undo and Redo would take, as Edit names them ("Line"); empty
// when there is none. A floating picture is what Undo takes first.
QString undoStepName(const EditorState& state);
QString redoStepName(const EditorState& state);
