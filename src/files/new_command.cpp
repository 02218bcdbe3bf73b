/*
 * Settles unsaved work, then clears the background picture, the file and the caption, drops
 * half-made tool work and restarts the history.
 */
#include "files/new_command.h"

#include "files/fresh_history.h"
#include "files/unsaved_work.h"

void newCommand(EditorState& state)
{
    if (!settleUnsavedWork(state))
        return;
    Document& document = state.document;
    // A null background image leaves a plain canvas.
    document.canvas.setBackground(QImage());
    document.currentPath.clear();
    document.currentFileStamp.reset();
    document.currentTitle.clear();
    state.view.caption = applicationTitle;
    // Half-made work belonged to the old picture.
    state.tool.firstPoint.reset();
    state.tool.dragButton.reset();
    state.tool.strokeEnd.reset();
    startFreshHistory(state);
}
