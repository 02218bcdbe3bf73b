#pragma once

#include "core/editor_state.h"

// Draws on the view's overlay what a click with `button` at `to` would add to
// the pending shape, with the same routine the click uses; nothing when no
// shape is pending or the click would be refused. The canvas is not touched.
void previewShape(EditorState& state, int button, QPoint to);

// Empties the overlay.
void clearShapePreview(EditorState& state);

// Escape: gives up the pending shape, its first click's pixel included, and
// leaves no step in the history. Nothing happens when no shape is pending.
void cancelPendingShape(EditorState& state);
