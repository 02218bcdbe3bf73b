#pragma once

#include "core/editor_state.h"

#include <optional>

// A tool button: only the tool changes.
void selectTool(EditorState& state, const QString& tool);

// The colour a mouse button paints with: the primary colour for the left
// button alone, the secondary for the right alone, none for anything else.
std::optional<Colour> buttonColour(const EditorState& state, int button);

// The canvas's button-down and move handlers, in canvas pixels.
void canvasButtonDown(EditorState& state, int button, int x, int y);
void canvasMove(EditorState& state, int buttons, int x, int y);
