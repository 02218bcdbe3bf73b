#pragma once

#include "core/editor_state.h"
#include "files/recovery_file.h"

// At start-up: offers the work an editor left when it ended without saving
// (a crash, a power cut), newest first. Restore puts one back, marked unsaved;
// Discard deletes it; Keep for Later leaves it for the next start. Returns
// whether work was restored. A save in place that did not finish is offered
// first (unfinished_saves.h).
bool offerRecovery(EditorState& state);

// Puts recovered work on the canvas as a new, unsaved document.
void restoreWork(EditorState& state, const RecoveredWork& work);
