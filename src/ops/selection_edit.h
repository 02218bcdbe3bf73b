#pragma once

#include "core/editor_state.h"
#include "core/floating_picture.h"

// Edit > Copy: the floating picture, or else the selection, or else the whole
// canvas, onto the clipboard at its own size, as a PNG in FS palette indices
// and as an image.
void copySelectionCommand(EditorState& state);
// Edit > Cut: copies as Copy does, then fills the area with the secondary
// colour as one step. A floating picture is taken off instead.
void cutSelectionCommand(EditorState& state);
// Edit > Delete: fills the selection (the whole canvas without one) with the
// secondary colour as one step; a floating picture is thrown away instead.
void deleteSelectionCommand(EditorState& state);
// Edit > Paste: the clipboard's picture, snapped to the palette as Dither
// Pictures says, floats over the canvas until it is dropped: at the
// selection's top-left, or else at that of the area the magnifier shows, or
// else at the canvas's.
void pasteFloatingCommand(EditorState& state);
// Edit > Paste in Place: the same, floating where the picture was copied
// from, in this canvas or another; a picture from another program, which
// says nowhere, at the canvas's top-left.
void pasteInPlaceCommand(EditorState& state);
// Where Paste floats a picture, as it says above.
QPoint pastePlace(const EditorState& state);
