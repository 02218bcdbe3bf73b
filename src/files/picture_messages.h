#pragma once

#include "core/editor_state.h"
#include "files/picture_file.h"

// The message for a picture that is refused: what could not be done, then
// the reader's reason, as in "The picture notes.png cannot be opened: not a
// picture Qt can read."
void showPictureRefused(EditorState& state, const QString& title, const QString& whatFailed,
                        const PictureRead& refusal);

// What a picture that could be read but not taken onto the canvas is refused
// with.
PictureRead outOfMemory();

// Save was given a name of a format Open reads but Save does not write.
void showCannotSave(EditorState& state, const QString& path);
