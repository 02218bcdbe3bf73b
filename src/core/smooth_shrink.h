#pragma once

// Shrinking a picture by averaging the area each new pixel covers, on the
// C++ standard library alone, for the thumbnails the converter draws without
// Qt. It is the arithmetic of Qt's smooth scaling (QImage::scaled with
// Qt::SmoothTransformation, which comes from imlib2) step for step, so a
// thumbnail keeps every byte it had when Qt drew it.

#include <cstdint>
#include <vector>

// `pixels` (0xAARRGGBB, the alpha ignored; `width` x `height`, row after
// row) shrunk to `newWidth` x `newHeight`, each no larger than before and at
// least 1, as opaque 0xFFRRGGBB pixels.
std::vector<std::uint32_t> shrinkSmoothly(
    const std::vector<std::uint32_t>& pixels, int width, int height, int newWidth, int newHeight);
