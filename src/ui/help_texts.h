#pragma once

#include "core/dialogs.h"
#include "core/editor_state.h"

#include <vector>

// Every key the editor answers to, with what it does, in the order Help ->
// Keyboard Shortcuts lists them.
std::vector<KeyHelp> keyboardShortcuts();

// Help -> Keyboard Shortcuts.
void showKeyboardShortcuts(EditorState& state);

// Help -> About.
void showAbout(EditorState& state);
