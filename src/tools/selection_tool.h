#pragma once

#include "core/editor_state.h"
#include "core/floating_drop.h"

// The rectangle from one canvas pixel to another, both included, in either
// order, cut to the canvas; empty when none of it is on the canvas.
QRect selectionBetween(QPoint from, QPoint to);

// The Select tool's press, move and release, in canvas pixels. A press on a
// floating picture takes hold of it; a press inside the selection lifts its
// pixels out, leaving the secondary colour (with Ctrl, a copy of them, leaving
// the canvas as it is), and takes hold of them; a press anywhere else drops
// what floats and starts a new area.
void selectButtonDown(EditorState& state, int x, int y, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void selectMove(EditorState& state, int x, int y);
void selectButtonUp(EditorState& state);

// Edit > Select All and Deselect.
void selectAll(EditorState& state);
void deselect(EditorState& state);

// The arrow keys: move the floating picture, or else the selection's outline
// (kept whole on the canvas), by (dx, dy) pixels.
void nudgeSelection(EditorState& state, int dx, int dy);

// Lays `picture` (ARGB32, palette colours, opaque or transparent pixels,
// with the entry each repeated grey is) over the canvas with its top-left at
// `at`, dropping whatever floated before. Dropping it will be the step
// called `step`.
void floatPicture(EditorState& state, const Pixels& picture, QPoint at, const QString& step = QStringLiteral("Paste"));

// Mirrors the floating picture left to right or top to bottom, or turns it
// a quarter clockwise about its top-left corner; nothing when none floats.
void flipFloating(EditorState& state, Qt::Orientation across);
void turnFloating(EditorState& state);

// Escape: a floating picture is thrown away, or else the selection is let go.
void escapeSelection(EditorState& state);
