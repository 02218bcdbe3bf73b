#pragma once

#include <QByteArray>
#include <QImage>

// The canvas (RGB32) as the bytes of a PNG file. A canvas in palette colours
// alone is written as the FS-indexed PNG that Export writes, so another
// editor sees the palette and the picture reads back index for index; one
// with colours outside the palette is written as an RGB PNG, which keeps
// them. FS indices (Format_Indexed8, fs_indexed_picture.h) are written as
// they are. Nothing when the picture cannot be encoded.
QByteArray encodeCanvasPng(const QImage& canvas);

// The canvas as the FS-indexed PNG: each palette colour as its index (the
// lower one of the repeated greys), every other colour as its nearest
// palette colour's index.
QByteArray encodeFsIndexedPng(const QImage& canvas);
