#pragma once

#include "core/pixels.h"

#include <QPoint>

// A picture from another editor coming back over the canvas it was made from.
// Editors that reorder or shrink a PNG's palette keep colours, not indices,
// so the two entries of a repeated grey can only be told apart by the canvas
// the picture left: wherever a pixel's colour is the one the canvas already
// has under it, it keeps the canvas's entry, and only pixels whose colour
// changed are taken as the picture says.
struct EntryMerge {
    Pixels pixels;
    int kept = 0;    // pixels whose colour the canvas had: their entry is the canvas's
    int changed = 0; // pixels of another colour, or beyond the canvas
};

// `incoming` laid with its top-left at `at` on `canvas`. Transparent pixels
// of an ARGB32 picture are neither kept nor changed.
EntryMerge keepCanvasEntries(const Pixels& incoming, const Pixels& canvas, QPoint at = {});
