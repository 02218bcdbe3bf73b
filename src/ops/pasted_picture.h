#pragma once

#include "files/picture_file.h"

class QMimeData;

// The picture a clipboard (or a drop) offers, read with the same checks as a
// picture file: encoded bytes (PNG, BMP, ...) go through decodePicture, so a
// truncated bitmap is refused instead of drawn from memory it never filled.
// Only data that carries no encoded form falls back to the image Qt holds,
// made defined. `error` is 0 and the image null when nothing is offered.
PictureRead pastedPicture(const QMimeData& offered);
