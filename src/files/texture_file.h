#pragma once

#include "core/editor_state.h"
#include "files/file_access.h"

#include <optional>

// The 65,536 bytes of a texture file; a longer file gives its first 65,536,
// a shorter one the end-of-file error.
FileBytes readTextureFile(const QString& path);

// The bytes of a texture file after the checks a load makes before the canvas
// changes (the file can be measured, is 65,536 bytes long and reads whole);
// nothing when a message has told the user why not.
std::optional<QByteArray> readCheckedTexture(EditorState& state, const QString& path);

// Decodes the bytes into the texture buffer and paints them on the canvas,
// letting the window catch up between the two passes. Returns whether the
// bytes held scenery colours.
bool showTexture(EditorState& state, const QByteArray& bytes);

// "Pelmora Lite - " and the name: the caption after a load.
QString loadedCaption(const QString& name);
