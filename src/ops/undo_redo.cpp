#include "ops/undo_redo.h"

namespace {

// A stroke or a half-made shape ends where the history moves.
void endOpenWork(EditorState& state)
{
    Document& document = state.document;
    if (state.tool.strokeEnd)
        document.history.nameOpenChanges(QStringLiteral("Draw"));
    state.tool.strokeEnd.reset();
    state.tool.firstPoint.reset();
    document.history.commitOpenChanges();
}

} // namespace

void undoCommand(EditorState& state)
{
    endOpenWork(state);
    state.document.history.undo();
}

void redoCommand(EditorState& state)
{
    endOpenWork(state);
    state.document.history.redo();
}
