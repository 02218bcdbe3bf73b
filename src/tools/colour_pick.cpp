/*
 * Picks the pixel's shown colour, snapped to the nearest palette colour, and chooses it as a chart
 * click would.
 */
#include "tools/colour_pick.h"

#include "core/floating_drop.h"
#include "core/palette_snap.h"
#include "tools/colour_selection.h"

void pickColour(EditorState& state, int button, int x, int y)
{
    const Colour under = shownPoint(state, x, y);
    // Where nothing shows, no colour is chosen.
    if (under == noColour)
        return;
    const Colour picked = findPaletteIndex(state.fsPalette, under)
        ? under
        : paletteColour(state.fsPalette, nearestPaletteIndex(state.fsPalette, under));
    chooseColour(state, button, picked);
}
