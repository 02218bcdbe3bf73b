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
    // A floating picture is work like any other, though not yet a step: Save
    // drops it where it floats before writing, Discard lets it go with the
    // rest of the picture, and Cancel leaves it floating.
    Document& document = state.document;
    if (!hasUnsavedWork(state))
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
