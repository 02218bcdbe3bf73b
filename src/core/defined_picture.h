#pragma once

#include <QImage>
#include <array>

// Every picture from outside (a file, the clipboard, a drop) passes through
// here before it reaches a canvas. The result is RGB32 and every pixel of it
// is a defined colour:
// - transparent and translucent pixels are laid on white;
// - an indexed picture (8-bit or 1-bit) is expanded here rather than by Qt,
//   which reads past the end of a colour table shorter than the values the
//   pixels use. A value beyond the table is black; a picture with no table at
//   all is read as grey levels (0 black up to the format's greatest value
//   white), which is what a tableless 8-bit or 1-bit picture usually means.
// A null picture gives a null picture.
QImage definedPicture(const QImage& any);

// The colour of each value of an 8-bit or 1-bit indexed picture's pixels, as
// the rules above read them, before anything is laid on white: the table's
// entry, black past the end of a short table, grey levels without a table.
std::array<QRgb, 256> indexedColours(const QImage& indexed);

// The value of pixel x of a scan line of an 8-bit or 1-bit indexed picture.
int indexedPixel(const uchar* line, QImage::Format format, int x);
