#pragma once

// The pictures the direct path converts alone: a PNG or bitmap kept in the
// FS palette keeps its indices, and a 256 x 256 colour PNG (fs_png.h) is
// snapped as the Qt converter snaps it. Any other picture is the Qt
// converter's. Reading tells whether a run is the direct path's, before
// anything is written; snapping is the conversion's work, on every core.

#include "core/intake_choice.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace direct {

// A picture as read: either its indices or its colours, 256 x 256, row
// after row.
struct ReadPicture {
    std::vector<unsigned char> indices;
    std::vector<std::uint32_t> colours;
};

std::optional<ReadPicture> readPicture(const std::string& path);

struct PictureIndices {
    std::vector<unsigned char> indices;
    std::int64_t outside = 0; // the pixels whose colour is not in the FS palette
};

// The picture's indices, its colours snapped by `method`.
PictureIndices pictureIndices(const ReadPicture& picture, SnapMethod method);

} // namespace direct
