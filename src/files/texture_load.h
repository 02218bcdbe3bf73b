#pragma once

#include "core/editor_state.h"

// The commands that load a texture. They share one routine and differ only in
// the checks they make and the messages they show.
enum class LoadCommand {
    Open,    // the file chosen in the dialog becomes the current file
    Revert,  // the current file again
    StartUp, // the command line: no length check; a failure ends the program
};

// Loads the texture at `path` onto the canvas. Every check comes before the
// canvas changes: a refused load (a message has said why) leaves the document,
// the caption, the current file and the history as they were, and returns
// false. Open and the start-up load start a new history; Revert is a step.
bool loadTexture(EditorState& state, const QString& path, LoadCommand command);
