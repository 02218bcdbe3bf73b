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
struct TextStampPicture {
    QImage image; // Format_ARGB32
    int margin = 0;
};
TextStampPicture textStampPicture(const QString& text, const QFont& font, Colour colour);
