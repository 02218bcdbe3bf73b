#pragma once

#include "core/editor_state.h"
#include "files/save_command.h"

// File -> Save: writes the current file where it is, with no dialog and no
// question about replacing it (unless another program has saved it since),
// after dropping a floating picture into the canvas as Save As does. With no current file, or one the editor
// cannot write, it asks for a name as Save As does; a file that has become
// read-only or has gone is left as it is, with a message saying why, before
// the dialog.
SaveOutcome saveInPlaceCommand(EditorState& state);
