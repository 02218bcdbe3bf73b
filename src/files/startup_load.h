#pragma once

#include "core/editor_state.h"

// The texture named by the command line, at start-up. The whole command line
// is the path, as it stands: no quotes removed, no spaces trimmed. Returns
// false when the load failed and the program is to end.
bool startupLoad(EditorState& state, const QString& commandLine);
