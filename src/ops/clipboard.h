#pragma once

#include "core/editor_state.h"

#include <QPoint>
#include <optional>

class QMimeData;

// Puts the drawn canvas on the clipboard and makes it the background picture.
void copyCommand(EditorState& state);

// Puts canvas pixels on the clipboard: as a PNG that keeps their FS indices
// where they are all palette colours, and as an image for programs that
// take no PNG; with the canvas pixel their top-left was copied from, so that
// Paste in Place (in this editor or another of its windows) puts them back
// there.
void offerPicture(const Pixels& picture, QPoint copiedFrom);
// Where a picture offered above was copied from; nothing for a picture
// another program put on the clipboard.
std::optional<QPoint> copiedPlace(const QMimeData& offered);

// Makes the clipboard's picture the canvas's background picture. Without
// one it changes nothing, and the status bar says why.
void pasteCommand(EditorState& state);

// What the status bar says when a paste finds no picture on the clipboard.
QString nothingToPasteStatus();
