#pragma once

#include <array>
#include <vector>

enum class BrushShape { Square, Round };

// What Draw paints at each point of a stroke: a square or a disc this many
// pixels across. Size 1 is the single pixel of plain freehand.
struct Brush {
    int size = 1;
    BrushShape shape = BrushShape::Square;
};

inline constexpr std::array brushSizes {1, 2, 3, 4, 6, 8};

// One row of the brush's pixels, as offsets from the point it is painted at:
// row dy holds the pixels from dx = left to dx = right.
struct BrushRun {
    int dy;
    int left;
    int right;
};

// The brush's rows, top to bottom. A brush of even size reaches one pixel
// further right and down than left and up.
std::vector<BrushRun> brushRuns(const Brush& brush);

// The next size up or down the list of sizes; the ends stay where they are.
int nextBrushSize(int size, int direction);
