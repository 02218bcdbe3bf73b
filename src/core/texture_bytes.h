#pragma once

// A texture's 65,536 bytes and the canvas of palette indices they show, on
// the C++ standard library alone: the codec of the editor (texture_codec.h)
// and of the converter's direct path.

#include <cstddef>

// Writes the indices the texture `file` (65,536 bytes in file order) shows
// into `canvas`, a row of 256 every `stride` bytes: every byte as it is, so
// indices that share a colour stay apart, except that scenery bytes (128 to
// 255) become fsWhiteIndex. Returns how many scenery bytes there were.
int textureToCanvasIndices(const unsigned char* file, unsigned char* canvas, std::ptrdiff_t stride);

// The texture bytes, in file order, of the canvas `canvas` (rows `stride`
// bytes apart) of palette indices.
void canvasIndicesToTexture(const unsigned char* canvas, std::ptrdiff_t stride, unsigned char* file);
