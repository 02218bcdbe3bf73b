#include "ops/undo_redo.h"

#include "core/floating_drop.h"
#include "tools/selection_tool.h"

namespace {

// A stroke or a half-made shape ends where the history moves. The rest of a
// drag that is still held paints nothing: after Undo it would start a stroke
// of its own from wherever the pointer had got to.
void endOpenWork(EditorState& state)
{
    Document& document = state.document;
    if (state.tool.strokeEnd) {
        document.history.nameOpenChanges(QStringLiteral("Draw"));
        state.tool.pressTaken = true;
    }
    state.tool.strokeEnd.reset();
    state.tool.firstPoint.reset();
    document.history.releaseHeldPixel();
    document.history.commitOpenChanges();
}

} // namespace

void undoCommand(EditorState& state)
{
    // A floating picture is not a step yet: Undo puts it away first.
    if (isFloating(state)) {
        cancelFloating(state);
    } else {
        endOpenWork(state);
        state.document.history.undo();
    }
}

void redoCommand(EditorState& state)
{
    if (!redoStepName(state).isEmpty())
        state.document.history.redo();
}

QString undoStepName(const EditorState& state)
{
    const History& history = state.document.history;
    if (isFloating(state))
        return floatingStepName(state);
    if (history.hasOpenChanges())
        return state.tool.strokeEnd ? QStringLiteral("Draw") : history.openName();
    return history.undoName();
}

QString redoStepName(const EditorState& state)
{
    const History& history = state.document.history;
    if (isFloating(state) || history.hasOpenChanges())
        return {};
    return history.redoName();
}
