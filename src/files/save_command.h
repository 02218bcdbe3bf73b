#pragma once

#include "core/editor_state.h"

enum class SaveOutcome { Saved, Cancelled, Failed };

// Save: writes the canvas as a texture, or as a bitmap when the chosen name
// ends in BMP.
SaveOutcome saveCommand(EditorState& state);
