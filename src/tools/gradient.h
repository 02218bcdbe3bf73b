#pragma once

#include "core/editor_state.h"
#include "tools/text_step.h"

#include <variant>

// The Gradient tool's click: the first takes the top-left corner, the second
// at (x, y) draws the bands. The click goes on to the text step only when the
// band loop ran to completion.
TextStep gradientClick(EditorState& state, int x, int y);

// Bands from palette entry `first` towards `last`, each `band` rows high.
struct GradientBands {
    int first;
    int last;
    int band;
};

// The bands a second point at `to` gives, or the message that refuses them.
std::variant<GradientBands, QString> planGradient(const EditorState& state, QPoint from, QPoint to);

// Draws the bands on `surface` (the canvas, or the pending shape's overlay);
// returns whether the band loop ran to completion rather than out of entries.
bool drawGradient(Surface& surface, const Palette& palette, const GradientBands& bands, QPoint from, QPoint to);
