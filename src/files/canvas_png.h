#pragma once

#include <QByteArray>
#include <QImage>

struct Pixels;

// The canvas (RGB32) as the bytes of a PNG file. A canvas in palette colours
// alone is written as the FS-indexed PNG that Export writes, so another
// editor sees the palette and the picture reads back index for index; one
// with colours outside the palette is written as an RGB PNG, which keeps
// them. FS indices (Format_Indexed8, fs_indexed_picture.h) are written as
// they are. Nothing when the picture cannot be encoded.
QByteArray encodeCanvasPng(const QImage& canvas);

// The canvas as the FS-indexed PNG: each palette colour as its index (with
// its repeat, so the repeated greys keep theirs), every other colour as its
// nearest palette colour's index.
QByteArray encodeFsIndexedPng(const Pixels& canvas);

// The canvas as a picture for a file or the clipboard: its FS indices where
// every pixel is a palette colour, so that no index is lost, and its colours
// otherwise.
QImage canvasPictureToWrite(const Pixels& canvas);
