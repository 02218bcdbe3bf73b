#include "files/fresh_history.h"

#include "core/floating_drop.h"

void startFreshHistory(EditorState& state)
{
    state.document.history.restart();
    // The old picture's selection, and anything floating over it, go with it
    // (a floating picture was saved or let go when the work was settled).
    // With the history restarted, lifted pixels have no hole left to fill
    // in the new picture.
    cancelFloating(state);
    Selection& selection = state.tool.selection;
    selection.area.reset();
    selection.anchor.reset();
}
