#pragma once

#include "core/editor_state.h"

// Ends what a command did to the canvas as one step of the history, called
// `name` ("Line", "Paste"); nothing when the canvas did not change.
inline void commitStep(Document& document, const QString& name) { document.history.commit(name); }
