#include "tools/flood_fill.h"

#include "core/button_colour.h"

#include <vector>

namespace {

struct FillSeed {
    int x;
    int y;
};

// Scan-line fill: each seed grows into the whole run of its row, which is
// painted at once; the rows above and below get one seed per run of matching
// pixels that touches it. `matches` reads the surface as it is after every
// write: the image reads what is already painted, so no run is seeded again.
template <typename Matches>
void scanLineFill(Surface& surface, int x, int y, Colour colour, bool diagonals, const Matches& matches)
{
    const int width = surface.widthPixels();
    const int height = surface.heightPixels();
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
        surface.row(left, right, seed.y, colour);
        matches.reload();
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

// Reads pixels straight from the rows: a call per pixel read would cost more
// than the fill. A write may give the surface a picture of its own (the
// history keeps the old one), or its first repeats, so the rows are found
// again after every write. With repeats a pixel matches in colour and
// repeat: a fill over one of the greys the palette holds twice stops at its
// twin.
template <bool withRepeats>
class PixelMatch {
public:
    PixelMatch(const Surface& surface, Colour target)
        : m_image(surface.drawnImage())
        , m_repeatPlane(surface.repeats())
        , m_stride(m_image.bytesPerLine())
        , m_target(target)
    {
        reload();
    }
    void reload() const
    {
        m_rows = m_image.constBits();
        if constexpr (withRepeats) {
            m_repeats = m_repeatPlane.isNull() ? nullptr : m_repeatPlane.constBits();
            m_repeatStride = m_repeatPlane.bytesPerLine();
        }
    }
    bool operator()(int px, int py) const
    {
        const Colour colour = fromRgb(reinterpret_cast<const QRgb*>(m_rows + py * m_stride)[px]);
        if constexpr (withRepeats)
            return (m_repeats ? withRepeat(colour, m_repeats[py * m_repeatStride + px]) : colour)
                == m_target;
        else
            return colour == m_target;
    }

private:
    const QImage& m_image;
    const QImage& m_repeatPlane;
    const qsizetype m_stride;
    const Colour m_target;
    mutable const uchar* m_rows = nullptr;
    mutable const uchar* m_repeats = nullptr;
    mutable qsizetype m_repeatStride = 0;
};

} // namespace

void floodFill(Surface& surface, int x, int y, Colour colour, bool diagonals)
{
    if (x < 0 || y < 0 || x >= surface.widthPixels() || y >= surface.heightPixels())
        return;
    const Colour target = surface.point(x, y);
    // Filled pixels no longer match, so each is filled once; a fill in the
    // area's own colour would never stop matching and changes nothing anyway.
    if (target == colour)
        return;
    // Without repeats before or after, colours alone tell the area.
    if (surface.repeats().isNull() && repeatOf(colour) == 0)
        scanLineFill(surface, x, y, colour, diagonals, PixelMatch<false>(surface, target));
    else
        scanLineFill(surface, x, y, colour, diagonals, PixelMatch<true>(surface, target));
}

TextStep fillClick(EditorState& state, int button, int x, int y, bool diagonals)
{
    const std::optional<Colour> colour = buttonColour(state.tool, button);
    if (!colour)
        return TextStep::Run;
    floodFill(state.document.canvas, x, y, *colour, diagonals);
    return TextStep::Skip;
}
