#pragma once

#include "core/editor_state.h"

// Help -> Keyboard Shortcuts: every key the editor answers to.
void showKeyboardShortcuts(EditorState& state);

// Help -> About.
void showAbout(EditorState& state);
