#pragma once

#include "core/editor_state.h"

// Puts the drawn canvas on the clipboard and makes it the background picture.
void copyCommand(EditorState& state);

// Puts canvas pixels on the clipboard: as a PNG that keeps their FS indices
// where they are all palette colours, and as an image for programs that
// take no PNG.
void offerPicture(const Pixels& picture);

// Makes the clipboard's picture the canvas's background picture.
void pasteCommand(EditorState& state);
