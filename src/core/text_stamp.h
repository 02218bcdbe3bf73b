#pragma once

#include "core/colour.h"

#include <QFont>
#include <QImage>
#include <QString>

// The pixels a stamp of `text` paints, as a picture of their own: the
// letters in `colour`, transparent everywhere else. The text's position lies
// `margin` pixels right of and below the picture's corner, so that letters
// reaching left of or above it (a slant, an underline) are in the picture
// too. A preview drawn from it, magnified by whole pixels, is the stamp.
//
// `room` is how far the canvas reaches right of and below the text's
// position. The picture ends there, as the stamp does: a pasted page of text
// would otherwise make a picture of thousands of pixels each way, gigabytes
// for a few hundred lines, made again at every pointer move.
struct TextStampPicture {
    QImage image; // Format_ARGB32
    int margin = 0;
};
TextStampPicture textStampPicture(const QString& text, const QFont& font, Colour colour, QSize room);
