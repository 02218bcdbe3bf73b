#pragma once

#include "core/editor_state.h"

// The name the document goes by in questions: its file's name, or "Untitled".
QString documentName(const Document& document);

// Called by every command about to replace the document (closing the window,
// Open, Revert, a file dropped in). With unsaved changes or a floating
// picture it asks "Save changes to <name>?": Save runs the Save command,
// which drops the picture into the canvas first, and Discard lets the work
// go. Returns whether the command may go on: false after Cancel and after a
// save that was cancelled or failed, with everything else left as it was.
bool settleUnsavedWork(EditorState& state);
