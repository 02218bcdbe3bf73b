#pragma once

#include <QImage>
#include <optional>

// A picture that another editor kept in the FS palette: indexed (8-bit or
// 1-bit), its colour table starting with the FS colours in index order, and
// every pixel's value within both that table and the palette. It comes back
// as a Format_Indexed8 picture with the whole FS palette as its table, index
// for index, so even indices 122 to 127, whose colours repeat earlier
// entries, survive. Any other picture gives nothing: its colours are matched
// to the palette instead (palette_snap.h).
std::optional<QImage> fsIndexedPicture(const QImage& picture);

// A Format_Indexed8 picture of the given size with the FS palette, in index
// order, as its colour table.
QImage fsIndexedImage(QSize size);
