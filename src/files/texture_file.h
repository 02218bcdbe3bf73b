#pragma once

#include "core/editor_state.h"
#include "core/texture_codec.h"
#include "files/file_access.h"

// The 65,536 bytes of a texture file; a longer file gives its first 65,536,
// a shorter one the end-of-file error.
FileBytes readTextureFile(const QString& path);

// Decodes the bytes and paints them on the canvas, advancing the progress
// strip through both passes and letting the window catch up between them.
// Returns whether the bytes held scenery colours.
bool showTexture(EditorState& state, const QByteArray& bytes);

// Converts the canvas as the painter sees it (a floating picture laid in
// where it would drop) into the bytes of a texture file, advancing the
// progress strip through the conversion and the output pass.
EncodedTexture canvasAsTexture(EditorState& state);

// "Pelmora Lite - " and the name: the caption after a load.
QString loadedCaption(const QString& name);
