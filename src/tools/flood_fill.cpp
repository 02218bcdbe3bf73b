#include "tools/flood_fill.h"

#include "core/button_colour.h"

#include <vector>

namespace {

struct FillSeed {
    int x;
    int y;
};

} // namespace

void floodFill(Surface& surface, int x, int y, Colour colour, bool diagonals)
{
    const QImage& image = surface.drawnImage();
    const int width = image.width();
    const int height = image.height();
    if (x < 0 || y < 0 || x >= width || y >= height)
        return;
    const Colour target = surface.point(x, y);
    // Filled pixels no longer match, so each is filled once; a fill in the
    // area's own colour would never stop matching and changes nothing anyway.
    if (target == colour)
        return;
    // Read straight from the rows: a call per pixel read would cost more
    // than the fill. The first write may give the surface a picture of its
    // own (the history keeps the old one), so the rows are found again after
    // every write.
    // A pixel matches in colour and repeat: a fill over one of the greys the
    // palette holds twice stops at its twin.
    const QImage& repeatPlane = surface.repeats();
    const qsizetype stride = image.bytesPerLine();
    const qsizetype repeatStride = repeatPlane.bytesPerLine();
    const uchar* rows = image.constBits();
    const uchar* repeats = repeatPlane.isNull() ? nullptr : repeatPlane.constBits();
    const auto matches = [&rows, &repeats, stride, repeatStride, target](int px, int py) {
        const Colour colour = fromRgb(reinterpret_cast<const QRgb*>(rows + py * stride)[px]);
        return (repeats ? withRepeat(colour, repeats[py * repeatStride + px]) : colour) == target;
    };

    // Scan-line fill: each seed grows into the whole run of its row, which is
    // painted at once; the rows above and below get one seed per run of
    // matching pixels that touches it.
    std::vector<FillSeed> seeds;
    seeds.reserve(256);
    seeds.push_back({x, y});
    const int reach = diagonals ? 1 : 0;
    while (!seeds.empty()) {
        const FillSeed seed = seeds.back();
        seeds.pop_back();
        if (!matches(seed.x, seed.y))
            continue;
        int left = seed.x;
        while (left > 0 && matches(left - 1, seed.y))
            --left;
        int right = seed.x;
        while (right < width - 1 && matches(right + 1, seed.y))
            ++right;
        // Drawn before the neighbours are scanned: the image reads what is
        // already painted, so the run is never seeded again.
        surface.row(left, right, seed.y, colour);
        rows = image.constBits();
        repeats = repeatPlane.isNull() ? nullptr : repeatPlane.constBits();
        const int from = std::max(left - reach, 0);
        const int to = std::min(right + reach, width - 1);
        for (const int row : {seed.y - 1, seed.y + 1}) {
            if (row < 0 || row >= height)
                continue;
            bool inRun = false;
            for (int px = from; px <= to; ++px) {
                const bool match = matches(px, row);
                if (match && !inRun)
                    seeds.push_back({px, row});
                inRun = match;
            }
        }
    }
}

TextStep fillClick(EditorState& state, int button, int x, int y, bool diagonals)
{
    const std::optional<Colour> colour = buttonColour(state.tool, button);
    if (!colour)
        return TextStep::Run;
    floodFill(state.document.canvas, x, y, *colour, diagonals);
    return TextStep::Skip;
}
