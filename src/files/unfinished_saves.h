#pragma once

#include "core/editor_state.h"

#include <QString>

// Where a save in place keeps the old file first: the user's own data folder,
// since the file's folder takes no new files.
QString inPlaceBackupFolder();

// At start-up: for each save in place that did not finish (the editor ended
// while it wrote over the file, which may now hold old and new bytes mixed),
// asks once whether to put back the copy kept before it.
void offerUnfinishedInPlaceSaves(EditorState& state);
