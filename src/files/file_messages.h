#pragma once

#include "core/editor_state.h"

// The messages of the load and save commands, word for word.

void showBadSize(EditorState& state);
void showSceneryWarning(EditorState& state);
void showOpenFailure(EditorState& state, int errorNumber);
void showStartupFailure(EditorState& state, int errorNumber);
void showSaveFailure(EditorState& state, int errorNumber);
void showOutsideColours(EditorState& state);
