#pragma once

#include <QString>

// Writes a PNG of the texture at `input`, whatever its name, of at most
// size x size pixels: the texture itself from 256 up, scaled down smoothly
// below. A file manager gives the output a name of its own, so an existing
// file there is replaced, unless it is the input itself or has a texture's
// name (then only with `force`, and never the input). Returns the line that
// says what failed, or nothing.
QString writeThumbnail(int size, const QString& input, const QString& output, bool force);
