#pragma once

#include "core/editor_state.h"
#include "files/picture_file.h"

class QMimeData;

// The picture a clipboard (or a drop) offers, read with the same checks as a
// picture file: encoded bytes (PNG, BMP, ...) go through decodePicture, so a
// truncated bitmap is refused instead of drawn from memory it never filled.
// Only data that carries no encoded form falls back to the image Qt holds,
// made defined. `error` is 0 and the image null when nothing is offered.
PictureRead pastedPicture(const QMimeData& offered);

// Makes a pasted or dropped picture the canvas's background picture, at its
// own size at the top-left corner and in palette colours. A picture that
// could not be read is refused with a message that starts with `whatFailed`
// and gives the reason; nothing offered (no error, no picture) changes
// nothing. Returns whether the canvas took a picture.
bool pastePicture(EditorState& state, PictureRead picture, const QString& title, const QString& whatFailed);
