#include "files/save_command.h"

SaveOutcome saveCommand(EditorState& state)
{
    if (!state.dialogs.chooseFile(FileDialogMode::Save, state.currentPath))
        return SaveOutcome::Cancelled;
    return SaveOutcome::Failed;
}
