#pragma once

#include "core/editor_state.h"

#include <QFont>

// First click with the Text tool: the preview appears at (x, y) and the text
// box opens for typing.
void startText(EditorState& state, int x, int y);

// Writes the pending text on the canvas at the preview's place and closes the
// text box.
void stampText(EditorState& state);

// The text box changed: the preview follows.
void textTyped(EditorState& state, const QString& entry);

// The font dialog's OK: the canvas and the preview take the font.
void applyFont(EditorState& state, const QFont& font);
