#pragma once

// The pictures the direct path converts alone, as canvas indices: a PNG or
// bitmap kept in the FS palette keeps its indices, and a 256 x 256 colour
// PNG (fs_png.h) is snapped as the Qt converter snaps it. Any other picture
// is the Qt converter's.

#include "core/intake_choice.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace direct {

struct PictureIndices {
    std::vector<unsigned char> indices; // 256 x 256, row after row
    std::int64_t outside = 0; // the pixels whose colour is not in the FS palette
};

std::optional<PictureIndices> readPictureIndices(const std::string& path, SnapMethod method);

} // namespace direct
