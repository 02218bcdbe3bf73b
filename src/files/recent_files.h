#pragma once

#include "core/editor_state.h"

// How many files File -> Open Recent offers.
inline constexpr int recentFileCount = 8;

// Puts a file just opened or saved at the top of the recent files, once, and
// lets the oldest fall off past recentFileCount.
void rememberRecentFile(EditorState& state, const QString& path);

// File -> Open Recent: opens a listed file as Open opens a chosen one. A file
// that is no longer there is named in a message and taken off the list.
void openRecentCommand(EditorState& state, const QString& path);
