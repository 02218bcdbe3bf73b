#pragma once

#include "core/colour.h"
#include "core/lab_colour.h"
#include "core/palette_colours.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

// Finds nearest palette entries without measuring all 128 for each pixel.
// Lab space is cut into cubes; each cube keeps the entries that can be
// nearest to some point inside it (an entry whose least distance to the cube
// exceeds another entry's greatest never is), ordered by that least
// distance. A search over a cube's list stops at the first entry whose least
// distance exceeds the best distance found, since none after it can do
// better, so the answer is always the one a search of the whole palette
// gives. A cube's list is made the first time a colour falls in it: a
// process that snaps a few colours pays for a few cubes, not for all 15,246.
// Searches may run on several threads at once.
class NearestSearch {
public:
    explicit NearestSearch(const PaletteColours& colours);
    ~NearestSearch();
    NearestSearch(const NearestSearch&) = delete;
    NearestSearch& operator=(const NearestSearch&) = delete;

    const PaletteColours& colours() const { return m_colours; }

    // The index of the entry nearest to `colour`; of equally near entries
    // the lowest.
    int nearest(Colour colour) const;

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

    using CellList = std::vector<Candidate>;

    // The list of a cube, made under the lock the first time it is wanted.
    const CellList& cellList(int cell) const
    {
        const CellList* list = m_cells[at(cell)].load(std::memory_order_acquire);
        return list ? *list : madeCellList(cell);
    }
    const CellList& madeCellList(int cell) const;

    PaletteColours m_colours;
    std::vector<std::pair<int, Lab>> m_distinct; // a later duplicate of a colour is never nearest
    mutable std::unique_ptr<std::atomic<const CellList*>[]> m_cells;
    mutable std::mutex m_making;
};
