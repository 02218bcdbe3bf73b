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

// `incoming` laid with its top-left at `at` on `canvas`: a pixel snapped to
// the colour under it keeps the canvas's entry. Transparent pixels of an
// ARGB32 picture are neither kept nor changed. `source`, when given, is the
// picture's own colours (of `incoming`'s size) that `incoming` was snapped
// from: a pixel whose own colour is the canvas's keeps the canvas's pixel,
// colour and entry, even where dithering spread the error of the pixels
// around it into its snapped colour.
EntryMerge keepCanvasEntries(const Pixels& incoming, const Pixels& canvas, QPoint at = {},
                             const QImage& source = {});
