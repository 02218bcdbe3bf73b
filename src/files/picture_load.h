#pragma once

#include "core/editor_state.h"
#include "files/texture_load.h"

// Loads the picture at `path` as the canvas's background, at its own size at
// the top-left corner, in palette colours: Open of a picture, and Revert of a
// document that is one. Open makes it the current file, as a texture would be
// (the caption names it, unmodified, and Save proposes it), with a new
// history; Revert reads the current file again as one step. A refused
// picture (a message has said why) changes nothing and returns false.
bool loadPicture(EditorState& state, const QString& path, LoadCommand command);
