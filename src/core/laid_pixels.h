#pragma once

#include "core/pixels.h"

#include <QPoint>

// A picture laid over canvas pixels that are not the canvas: what Import
// shows before it is taken, and what recovery keeps of a picture that floats.

// A copy of the canvas's pixels to lay a picture over, both planes its own
// (RGB32, and repeats even where the canvas has none). Null when the memory
// could not be had.
Pixels canvasCopy(const Pixels& canvas);

// The opaque pixels of `picture` (32-bit colours) laid onto `canvas` with the
// picture's top-left at `at`, each with its repeat; what lies off the canvas
// is left out. `canvas` is a copy as canvasCopy makes it.
void layOpaquePixels(Pixels& canvas, const Pixels& picture, QPoint at);
