#pragma once

#include "core/intake_choice.h"
#include "core/pixels.h"

#include <QImage>
#include <QPoint>

// Import Picture's choices, apart from the code that acts on them (the
// dialog seam carries them; see intake_choice.h for why that matters).

// How the picture meets the 256 x 256 canvas. Inside keeps its proportions
// and fits it whole within the canvas, centred; Fill keeps its proportions
// and covers the whole canvas with the picture's centred square, cutting off
// what overflows; Stretch covers the canvas exactly whatever the proportions
// (a picture made for a texture's own layout at another size); OwnSize keeps
// it pixel for pixel.
enum class Framing { Inside, Fill, Stretch, OwnSize };

// Where it goes: into the canvas at once, replacing the pixels it covers, or
// over the canvas as a floating picture the user moves before dropping it,
// as a paste is.
enum class Placement { ReplaceCanvas, Floating };

struct ImportChoice {
    Framing framing = Framing::Stretch;
    // Smooth or Nearest; a picture at its own size is not scaled at all.
    Fit scaling = Fit::Smooth;
    SnapMethod method = SnapMethod::Nearest;
    Placement placement = Placement::ReplaceCanvas;
    // A picture brought back from another editor keeps the canvas's palette
    // entry wherever its colour is the canvas's there (see entry_merge.h).
    bool keepEntries = true;
    bool operator==(const ImportChoice&) const = default;
};

// What a choice makes of the picture: computed once, shown by the dialog's
// preview, and then taken as it is. Both carry each pixel's repeat (see
// Pixels), so that a picture in FS indices keeps 122 to 127 apart from the
// greys they repeat.
struct ImportResult {
    // The canvas as it will look, RGB32 256 x 256: for ReplaceCanvas what
    // the canvas becomes, for Floating the canvas with the picture laid over
    // it. Null when the memory could not be had.
    Pixels canvas;
    // Floating only: the picture (ARGB32 in palette colours, each pixel
    // opaque or transparent) and its top-left on the canvas.
    Pixels floating;
    QPoint at;
};
