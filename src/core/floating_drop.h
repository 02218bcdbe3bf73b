#pragma once

#include "core/editor_state.h"

// The floating picture as every layer sees it. The Select tool floats and
// moves it; dropping it is also how Save settles it first, and the commands
// that load another picture throw it away, so the drop and the throwing away
// live beside the state they change.

bool isFloating(const EditorState& state);
// Work that is not in the file: the document changed since it was opened or
// saved, or a picture floats over it (work, though not yet a step). What the
// modified mark shows, the question before work is replaced asks about, and
// the recovery file keeps.
bool hasUnsavedWork(const EditorState& state);
// Where the floating picture lies, canvas pixels; it may reach off the canvas.
QRect floatingArea(const EditorState& state);
// Paints the floating picture's opaque pixels into the canvas as one step
// named as floatPicture was told ("Move Selection" for lifted pixels, the hole
// included), and the area it covered on the canvas becomes the selection.
// Nothing when none floats.
void dropFloating(EditorState& state);
// The name of the step dropping the floating picture would make: "Move
// Selection" for lifted pixels, or what floatPicture was told ("Paste").
QString floatingStepName(const EditorState& state);
// Throws the floating picture away: the canvas is as it was before it
// floated, with lifted pixels back in their place. Nothing is a step.
void cancelFloating(EditorState& state);
// Before a command that writes or copies the canvas whole (Save, Export,
// Copy Whole Canvas), which would otherwise leave out what the painter sees
// floating over it, and keep the hole lifted pixels left: drops the floating
// picture first, and the status bar says so, naming what was `doing`
// ("saving").
void dropFloatingBefore(EditorState& state, const QString& doing);
// The canvas as the painter sees it, without changing it: the floating
// picture's opaque pixels laid over it where they would drop, over the hole
// lifted pixels left. What is kept for recovery, where a lifted picture must
// not come back as its hole. The canvas's own pixels when nothing floats (or
// when no memory is left for the copy).
Pixels shownCanvas(const EditorState& state);
// The colour the painter sees at (x, y), with its repeat: the floating
// picture's where an opaque pixel of it lies there, the canvas's elsewhere.
// What the readout shows and Pick takes. noColour off the canvas.
Colour shownPoint(const EditorState& state, int x, int y);
