#pragma once

#include "core/editor_state.h"

// The file named by the command line, at start-up: a texture, or a picture
// by its name, which opens as Open opens it. The command line is the path as
// it stands: no quotes removed, no spaces trimmed. `notOpened` are further
// names given with it, which a message lists once the file is loaded.
// Returns false when the load failed and the program is to end.
bool startupLoad(EditorState& state, const QString& commandLine, const QStringList& notOpened = {});
