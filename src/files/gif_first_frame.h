#pragma once

#include <QByteArray>

// Qt's GIF reader fills the part of the picture its first frame leaves
// uncovered with the background (or transparent) colour, which it looks up in
// the frame's own colour table before it has read that table: the part gets
// whatever the memory held, different at every read. Whether `bytes` are such
// a GIF: a first frame with a colour table of its own that leaves part of the
// picture uncovered, in a picture with a background or a transparent colour.
bool gifFillsFromUnreadColours(const QByteArray& bytes);
