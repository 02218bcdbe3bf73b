#pragma once

#include "core/editor_state.h"

enum class SaveOutcome { Saved, Cancelled, Failed };

// Save: writes the canvas as a texture, or as a picture when the chosen name
// is a picture format's (BMP, PNG). A floating picture is written where it
// floats, and once the file is written it is dropped there, and the status
// bar says so; a save cancelled or failed leaves it floating. A texture save
// of a canvas with colours outside the palette asks first
// (outside_colours_question.h).
SaveOutcome saveCommand(EditorState& state);

// What Save does once its dialog has named `path`: File -> Save writes the
// current file through it without asking.
SaveOutcome saveToPath(EditorState& state, const QString& path);
