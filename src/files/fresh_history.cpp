#include "files/fresh_history.h"

void startFreshHistory(EditorState& state)
{
    state.document.history.restart();
    Selection& selection = state.tool.selection;
    selection.area.reset();
    selection.anchor.reset();
}
