#pragma once

#include "core/editor_state.h"

// Open: a texture or a bitmap chosen in the file dialog.
void openCommand(EditorState& state);

// The texture named by the command line, at start-up. Returns false when the
// load failed and the program is to end.
bool startupLoad(EditorState& state, const QString& commandLine);

// Revert: reloads the current file after asking.
void revertCommand(EditorState& state);
