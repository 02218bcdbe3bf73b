#include "core/brush.h"

#include <algorithm>
#include <cmath>

std::vector<BrushRun> brushRuns(const Brush& brush)
{
    const int size = std::clamp(brush.size, 1, 64);
    const int first = -(size - 1) / 2;
    std::vector<BrushRun> runs;
    runs.reserve(static_cast<std::size_t>(size));
    if (brush.shape == BrushShape::Square || size <= 2) {
        for (int dy = first; dy < first + size; ++dy)
            runs.push_back({dy, first, first + size - 1});
        return runs;
    }
    // Pixel centres within a circle a little inside the square's, so that a
    // disc of 3 is a plus and none of the larger ones has a square corner.
    const double centre = (size - 1) / 2.0;
    const double limit = size * size / 4.0 - 0.5;
    for (int row = 0; row < size; ++row) {
        const double y = row - centre;
        const double halfWidth = std::sqrt(std::max(0.0, limit - y * y));
        // Columns c with |c - centre| <= halfWidth.
        const int left = static_cast<int>(std::ceil(centre - halfWidth - 1e-9));
        const int right = static_cast<int>(std::floor(centre + halfWidth + 1e-9));
        if (left <= right)
            runs.push_back({first + row, first + left, first + right});
    }
    return runs;
}

int nextBrushSize(int size, int direction)
{
    const auto at = std::find(brushSizes.begin(), brushSizes.end(), size);
    if (at == brushSizes.end())
        return brushSizes.front();
    const auto index = std::clamp<std::ptrdiff_t>(at - brushSizes.begin() + direction, 0,
                                                  std::ssize(brushSizes) - 1);
    return brushSizes[static_cast<std::size_t>(index)];
}
