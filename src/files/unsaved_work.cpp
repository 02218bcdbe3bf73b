#include "files/unsaved_work.h"

#include "core/floating_drop.h"
#include "files/save_command.h"

#include <QFileInfo>

QString documentName(const Document& document)
{
    if (!document.currentTitle.isEmpty())
        return document.currentTitle;
    if (!document.currentPath.isEmpty())
        return QFileInfo(document.currentPath).fileName();
    return QStringLiteral("Untitled");
}

bool settleUnsavedWork(EditorState& state)
{
    // A floating picture is work like any other, and lifted pixels leave a
    // hole in the canvas until they are dropped: dropped first, as Save drops
    // it, it is saved or let go with the rest of the picture.
    dropFloating(state);
    Document& document = state.document;
    if (!document.history.isModified())
        return true;
    enum Answer { Save, Discard, Cancel };
    const int answer = state.services.dialogs.ask(
        QStringLiteral("Save changes to %1?").arg(documentName(document)), QStringLiteral("Unsaved changes"),
        {QStringLiteral("&Save"), QStringLiteral("&Discard"), QStringLiteral("Cancel")});
    switch (answer) {
    case Save:
        return saveCommand(state) == SaveOutcome::Saved;
    case Discard:
        return true;
    default:
        return false;
    }
}
