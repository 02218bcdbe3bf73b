#include "core/palette_snap.h"

#include "core/defined_picture.h"
#include "core/lab_colour.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// Finds nearest palette entries without measuring all 128 for each pixel.
// Lab space is cut into cubes; each cube keeps the entries that can be
// nearest to some point inside it (an entry whose least distance to the cube
// exceeds another entry's greatest never is), ordered by that least
// distance. A search over a cube's list stops at the first entry whose least
// distance exceeds the best distance found, since none after it can do
// better, so the answer is always the one a search of the whole palette
// gives.
class NearestLookup {
public:
    explicit NearestLookup(const std::array<Colour, paletteSize>& colours)
        : m_colours(colours)
    {
        std::vector<std::pair<int, Lab>> distinct; // a later duplicate of a colour is never nearest
        for (int index = 0; index < paletteSize; ++index) {
            const Colour colour = colours[at(index)];
            if (std::find(colours.begin(), colours.begin() + index, colour) == colours.begin() + index)
                distinct.emplace_back(index, labOf(colour));
        }
        m_cellStart.reserve(cellCount + 1);
        for (int cell = 0; cell < cellCount; ++cell) {
            m_cellStart.push_back(static_cast<std::uint32_t>(m_candidates.size()));
            const Box box = cellBox(cell);
            std::int64_t bestFarthest = std::numeric_limits<std::int64_t>::max();
            for (const auto& [index, lab] : distinct)
                bestFarthest = std::min(bestFarthest, box.farthestSquared(lab));
            const auto first = static_cast<std::ptrdiff_t>(m_candidates.size());
            for (const auto& [index, lab] : distinct) {
                const std::int64_t nearest = box.nearestSquared(lab);
                if (nearest <= bestFarthest)
                    m_candidates.push_back({nearest, lab, index});
            }
            std::sort(m_candidates.begin() + first, m_candidates.end(),
                      [](const Candidate& p, const Candidate& q) { return p.leastSquared < q.leastSquared; });
        }
        m_cellStart.push_back(static_cast<std::uint32_t>(m_candidates.size()));
    }

    const std::array<Colour, paletteSize>& colours() const { return m_colours; }

    int nearest(Colour colour) const
    {
        const Lab target = labOf(colour);
        const int cell = cellOf(target);
        const Candidate* candidate = m_candidates.data() + m_cellStart[at(cell)];
        const Candidate* const end = m_candidates.data() + m_cellStart[at(cell) + 1];
        // Distance and index in one number, so the least of them is the
        // nearest entry with ties to the lowest index, and the choice needs
        // no branch the processor could guess wrong.
        std::int64_t best = std::numeric_limits<std::int64_t>::max();
        for (; candidate != end && candidate->leastSquared << indexBits <= best; ++candidate) {
            const std::int64_t ranked = labDistanceSquared(target, candidate->lab) << indexBits | candidate->index;
            best = std::min(best, ranked);
        }
        return static_cast<int>(best & ((1 << indexBits) - 1));
    }

private:
    static constexpr int indexBits = 7;

    // Cubes of 8 units: big enough that the grid is built in milliseconds,
    // small enough that a search looks at a handful of entries. The grid
    // holds the Lab value of every 8-bit colour with room to spare
    // (L from 0 to 100, a and b from -108 to 99), so no colour falls outside.
    static constexpr int cellSide = 800;
    static constexpr int lowestL = -400;
    static constexpr int lowestAB = -13200;
    static constexpr int cellsAlongL = 14;
    static constexpr int cellsAlongAB = 33;
    static constexpr int cellCount = cellsAlongL * cellsAlongAB * cellsAlongAB;

    struct Box {
        Lab low;
        Lab high;

        static int gap(int low, int high, int value)
        {
            return value < low ? low - value : value > high ? value - high : 0;
        }
        static int span(int low, int high, int value)
        {
            return std::max(std::abs(value - low), std::abs(value - high));
        }
        std::int64_t nearestSquared(const Lab& p) const
        {
            return labDistanceSquared({}, {gap(low.l, high.l, p.l), gap(low.a, high.a, p.a), gap(low.b, high.b, p.b)});
        }
        std::int64_t farthestSquared(const Lab& p) const
        {
            return labDistanceSquared({},
                                      {span(low.l, high.l, p.l), span(low.a, high.a, p.a), span(low.b, high.b, p.b)});
        }
    };

    struct Candidate {
        std::int64_t leastSquared; // the least squared distance from the entry to its cube
        Lab lab;
        int index;
    };

    static std::size_t at(int index) { return static_cast<std::size_t>(index); }

    static int cellAlong(int value, int lowest, int cells)
    {
        return std::clamp((value - lowest) / cellSide, 0, cells - 1);
    }

    static int cellOf(const Lab& lab)
    {
        return (cellAlong(lab.l, lowestL, cellsAlongL) * cellsAlongAB + cellAlong(lab.a, lowestAB, cellsAlongAB))
            * cellsAlongAB
            + cellAlong(lab.b, lowestAB, cellsAlongAB);
    }

    // A cube holds the points from its low corner up to one hundredth short
    // of the next cube's.
    static Box cellBox(int cell)
    {
        const int l = cell / (cellsAlongAB * cellsAlongAB);
        const int a = cell / cellsAlongAB % cellsAlongAB;
        const int b = cell % cellsAlongAB;
        const Lab low = {lowestL + l * cellSide, lowestAB + a * cellSide, lowestAB + b * cellSide};
        return {low, {low.l + cellSide - 1, low.a + cellSide - 1, low.b + cellSide - 1}};
    }

    std::array<Colour, paletteSize> m_colours;
    std::vector<std::uint32_t> m_cellStart; // cube i's candidates are [start[i], start[i + 1])
    std::vector<Candidate> m_candidates;
};

std::array<Colour, paletteSize> coloursOf(const Palette& palette)
{
    std::array<Colour, paletteSize> colours {};
    for (int index = 0; index < paletteSize; ++index)
        colours[static_cast<std::size_t>(index)] = palette.colour(index);
    return colours;
}

// Building a lookup takes about 10 ms, so the last one built is kept for as
// long as the palette stays the same (which in the editor is always).
std::shared_ptr<const NearestLookup> lookupFor(const Palette& palette)
{
    static std::mutex guard;
    static std::shared_ptr<const NearestLookup> last;
    const std::array<Colour, paletteSize> colours = coloursOf(palette);
    const std::lock_guard lock(guard);
    if (!last || last->colours() != colours)
        last = std::make_shared<const NearestLookup>(colours);
    return last;
}

void snapNearest(const QImage& source, QImage& indices, const NearestLookup& lookup)
{
    const int width = source.width();
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        uchar* out = indices.scanLine(y);
        // Pictures are full of runs of one colour; the last answer is kept.
        Colour previous = noColour;
        int previousIndex = 0;
        for (int x = 0; x < width; ++x) {
            const Colour colour = fromRgb(in[x]);
            if (colour != previous) {
                previous = colour;
                previousIndex = lookup.nearest(colour);
            }
            out[x] = static_cast<uchar>(previousIndex);
        }
    }
}

void snapDithered(const QImage& source, QImage& indices, const NearestLookup& lookup)
{
    // Errors are kept per channel in sixteenths of a level, so the 7, 3, 5
    // and 1 sixteenths of Floyd-Steinberg stay whole numbers. A row's errors
    // sit at x + 1, with a spare slot at either end for the error that falls
    // off the edge.
    const int width = source.width();
    using Errors = std::vector<std::array<int, 3>>;
    Errors thisRow(static_cast<std::size_t>(width) + 2);
    Errors nextRow(thisRow.size());
    const auto at = [](int slot) { return static_cast<std::size_t>(slot); };
    const auto& colours = lookup.colours();
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        uchar* out = indices.scanLine(y);
        // Serpentine: odd rows run right to left, so the error does not pile
        // up along one side.
        const bool forward = y % 2 == 0;
        const int ahead = forward ? 1 : -1;
        for (int i = 0; i < width; ++i) {
            const int x = forward ? i : width - 1 - i;
            const int slot = x + 1;
            const Colour wanted = fromRgb(in[x]);
            std::array<int, 3> channels = {wanted >> 16 & 0xFF, wanted >> 8 & 0xFF, wanted & 0xFF};
            for (std::size_t c = 0; c < 3; ++c)
                channels[c] = std::clamp(channels[c] + ((thisRow[at(slot)][c] + 8) >> 4), 0, 255);
            const int index = lookup.nearest(channels[0] << 16 | channels[1] << 8 | channels[2]);
            out[x] = static_cast<uchar>(index);
            const Colour chosen = colours[at(index)];
            const std::array<int, 3> chosenChannels = {chosen >> 16 & 0xFF, chosen >> 8 & 0xFF, chosen & 0xFF};
            for (std::size_t c = 0; c < 3; ++c) {
                const int error = channels[c] - chosenChannels[c];
                thisRow[at(slot + ahead)][c] += 7 * error;
                nextRow[at(slot - ahead)][c] += 3 * error;
                nextRow[at(slot)][c] += 5 * error;
                nextRow[at(slot + ahead)][c] += error;
            }
        }
        std::swap(thisRow, nextRow);
        std::fill(nextRow.begin(), nextRow.end(), std::array<int, 3> {});
    }
}

} // namespace

int nearestPaletteIndex(const Palette& palette, Colour colour)
{
    return lookupFor(palette)->nearest(colour & 0xFFFFFF);
}

QImage snapToPaletteIndices(const QImage& picture, const Palette& palette, SnapMethod method)
{
    const QImage source = picture.format() == QImage::Format_RGB32 ? picture : definedPicture(picture);
    if (source.isNull())
        return {};
    QImage indices(source.size(), QImage::Format_Indexed8);
    if (indices.isNull())
        return {};
    QList<QRgb> table;
    for (int index = 0; index < paletteSize; ++index)
        table.append(toRgb(palette.colour(index)));
    indices.setColorTable(table);
    const std::shared_ptr<const NearestLookup> lookup = lookupFor(palette);
    if (method == SnapMethod::Nearest)
        snapNearest(source, indices, *lookup);
    else
        snapDithered(source, indices, *lookup);
    return indices;
}

QImage snapToPalette(const QImage& picture, const Palette& palette, SnapMethod method)
{
    const QImage indices = snapToPaletteIndices(picture, palette, method);
    if (indices.isNull())
        return {};
    QImage snapped(indices.size(), QImage::Format_RGB32);
    if (snapped.isNull())
        return {};
    const QList<QRgb> table = indices.colorTable();
    const int width = indices.width();
    for (int y = 0; y < indices.height(); ++y) {
        const uchar* in = indices.constScanLine(y);
        auto* out = reinterpret_cast<QRgb*>(snapped.scanLine(y));
        for (int x = 0; x < width; ++x)
            out[x] = table[in[x]];
    }
    return snapped;
}
