#include "files/fresh_history.h"

void startFreshHistory(EditorState& state)
{
    state.document.history.restart();
    // The old picture's selection, and anything floating over it, go with it
    // (a floating picture was saved or let go when the work was settled).
    Selection& selection = state.tool.selection;
    selection.area.reset();
    selection.anchor.reset();
    selection.floating = Pixels();
    selection.grab.reset();
    selection.lifted = false;
}
