#include "core/snap_indices.h"

#include "core/nearest_search.h"
#include "core/uniform_cells.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// The nearest entries of one palette. For the FS palette most colours are
// answered from the table of uniform cells, made by the same search when the
// program was built; the others, and every colour of another palette, are
// searched.
class NearestLookup {
public:
    explicit NearestLookup(const PaletteColours& colours)
        : m_search(colours)
    {
        if (colours == fsPaletteColours)
            m_cells = fsUniformCells();
    }

    const PaletteColours& colours() const { return m_search.colours(); }

    int nearest(Colour colour) const
    {
        if (m_cells) {
            const std::uint8_t known = m_cells[uniformCellOf(colour)];
            if (known != mixedCell)
                return known;
        }
        return m_search.nearest(colour);
    }

private:
    NearestSearch m_search;
    const std::uint8_t* m_cells = nullptr;
};

// A lookup makes the lists of its search as colours need them (all of them
// take about 10 ms), so the last one built is kept, with what it has made,
// for as long as the palette stays the same (which in the editor is always).
std::shared_ptr<const NearestLookup> lookupFor(const PaletteColours& colours)
{
    static std::mutex guard;
    static std::shared_ptr<const NearestLookup> last;
    const std::lock_guard lock(guard);
    if (!last || last->colours() != colours)
        last = std::make_shared<const NearestLookup>(colours);
    return last;
}

void snapNearest(const PixelRows& source, unsigned char* indices, std::ptrdiff_t indexStride,
                 const NearestLookup& lookup)
{
    const int width = source.width;
    for (int y = 0; y < source.height; ++y) {
        const std::uint32_t* in = source.pixels + y * source.stride;
        unsigned char* out = indices + y * indexStride;
        // Pictures are full of runs of one colour; the last answer is kept.
        Colour previous = noColour;
        int previousIndex = 0;
        for (int x = 0; x < width; ++x) {
            const Colour colour = fromRgb(in[x]);
            if (colour != previous) {
                previous = colour;
                previousIndex = lookup.nearest(colour);
            }
            out[x] = static_cast<unsigned char>(previousIndex);
        }
    }
}

// The 8-bit sRGB levels as light: what the eye adds up over an area is
// light, not code values, so the error a pixel leaves is spread as light.
// Spread as code values, areas kept their average code but came out lighter
// than they were, since the code of an average of light is not the average
// of the codes.
struct LightLevels {
    static constexpr int steps = 4096;
    std::array<float, 257> light {}; // one past white, never reached
    // For each step of light, the highest level at or below it: a start for
    // the search of a level, a step or two short of it at most.
    std::array<std::uint8_t, steps + 1> levelBelow {};

    LightLevels()
    {
        for (int code = 0; code < 256; ++code) {
            const double v = code / 255.0;
            light[static_cast<std::size_t>(code)] =
                static_cast<float>(v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
        }
        light[256] = 2.0f;
        int code = 0;
        for (int step = 0; step <= steps; ++step) {
            while (code < 255 && light[static_cast<std::size_t>(code) + 1] <= static_cast<float>(step) / steps)
                ++code;
            levelBelow[static_cast<std::size_t>(step)] = static_cast<std::uint8_t>(code);
        }
    }

    // The level whose light is nearest, for light from 0 to 1; a level's own
    // light gives that level.
    int codeOf(float value) const
    {
        std::size_t code = levelBelow[static_cast<std::size_t>(value * steps)];
        while (light[code + 1] <= value)
            ++code;
        return static_cast<int>(code < 255 && light[code + 1] - value < value - light[code] ? code + 1 : code);
    }
};

const LightLevels& lightLevels()
{
    static const LightLevels levels;
    return levels;
}

void snapDithered(const PixelRows& source, unsigned char* indices, std::ptrdiff_t indexStride,
                  const NearestLookup& lookup)
{
    // A row's errors sit at x + 1, with a spare slot at either end for the
    // error that falls off the edge.
    const LightLevels& levels = lightLevels();
    const int width = source.width;
    using Errors = std::vector<std::array<float, 3>>;
    Errors thisRow(static_cast<std::size_t>(width) + 2);
    Errors nextRow(thisRow.size());
    const auto at = [](int slot) { return static_cast<std::size_t>(slot); };
    const auto& colours = lookup.colours();
    const auto lightOf = [&levels](int code) { return levels.light[static_cast<std::size_t>(code)]; };
    for (int y = 0; y < source.height; ++y) {
        const std::uint32_t* in = source.pixels + y * source.stride;
        unsigned char* out = indices + y * indexStride;
        // Serpentine: odd rows run right to left, so the error does not pile
        // up along one side.
        const bool forward = y % 2 == 0;
        const int ahead = forward ? 1 : -1;
        for (int i = 0; i < width; ++i) {
            const int x = forward ? i : width - 1 - i;
            const int slot = x + 1;
            const Colour wanted = fromRgb(in[x]);
            const std::array<int, 3> wantedCodes = {wanted >> 16 & 0xFF, wanted >> 8 & 0xFF, wanted & 0xFF};
            std::array<float, 3> target {};
            std::array<int, 3> codes {};
            for (std::size_t c = 0; c < 3; ++c) {
                // No more light than white nor less than black can be shown;
                // what lies beyond is not carried on.
                target[c] = std::clamp(lightOf(wantedCodes[c]) + thisRow[at(slot)][c], 0.0f, 1.0f);
                codes[c] = levels.codeOf(target[c]);
            }
            const int index = lookup.nearest(codes[0] << 16 | codes[1] << 8 | codes[2]);
            out[x] = static_cast<unsigned char>(index);
            const Colour chosen = colours[at(index)];
            const std::array<int, 3> chosenCodes = {chosen >> 16 & 0xFF, chosen >> 8 & 0xFF, chosen & 0xFF};
            for (std::size_t c = 0; c < 3; ++c) {
                const float error = (target[c] - lightOf(chosenCodes[c])) / 16;
                thisRow[at(slot + ahead)][c] += 7 * error;
                nextRow[at(slot - ahead)][c] += 3 * error;
                nextRow[at(slot)][c] += 5 * error;
                nextRow[at(slot + ahead)][c] += error;
            }
        }
        std::swap(thisRow, nextRow);
        std::fill(nextRow.begin(), nextRow.end(), std::array<float, 3> {});
    }
}

} // namespace

int nearestIndex(const PaletteColours& colours, Colour colour)
{
    return lookupFor(colours)->nearest(colour & 0xFFFFFF);
}

void snapToIndices(const PixelRows& rows, const PaletteColours& colours, SnapMethod method,
                   unsigned char* indices, std::ptrdiff_t indexStride)
{
    const std::shared_ptr<const NearestLookup> lookup = lookupFor(colours);
    if (method == SnapMethod::Nearest)
        snapNearest(rows, indices, indexStride, *lookup);
    else
        snapDithered(rows, indices, indexStride, *lookup);
}

std::int64_t outsidePixelCount(const PixelRows& rows, const PaletteColours& colours)
{
    PaletteColours sorted = colours;
    std::sort(sorted.begin(), sorted.end());
    std::int64_t count = 0;
    // Pictures are full of runs of one colour; the last answer is kept.
    Colour previous = noColour;
    bool previousOutside = false;
    for (int y = 0; y < rows.height; ++y) {
        const std::uint32_t* in = rows.pixels + y * rows.stride;
        for (int x = 0; x < rows.width; ++x) {
            const Colour colour = fromRgb(in[x]);
            if (colour != previous) {
                previous = colour;
                previousOutside = !std::binary_search(sorted.begin(), sorted.end(), colour);
            }
            count += previousOutside ? 1 : 0;
        }
    }
    return count;
}
