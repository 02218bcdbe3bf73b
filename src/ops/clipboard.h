#pragma once

#include "core/editor_state.h"

// Puts the drawn canvas on the clipboard and makes it the background picture.
void copyCommand(EditorState& state);

// Makes the clipboard's picture the canvas's background picture.
void pasteCommand(EditorState& state);
