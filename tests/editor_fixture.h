#pragma once

#include "core/editor_state.h"
#include "scripted_dialogs.h"

// An editor state with no window, for the pixel and byte logic.
struct EditorFixture {
    ScriptedDialogs dialogs;
    EditorState state {dialogs};
    Surface& canvas = state.document.canvas;
};
