/*
 * Builds the palette's distinct colours with their Lab values once; then, for each Lab cube a
 * colour falls in, builds a candidate list on first use under a mutex and publishes it through an
 * atomic pointer. nearest converts the colour to Lab, fetches its cube's list and scans it in
 * order of least distance. The destructor frees every list that was made.
 */
#include "core/nearest_search.h"

#include <algorithm>
#include <limits>

NearestSearch::NearestSearch(const PaletteColours& colours)
    : m_colours(colours)
    , m_cells(std::make_unique<std::atomic<const CellList*>[]>(cellCount))
{
    for (int index = 0; index < paletteSize; ++index) {
        const Colour colour = colours[at(index)];
        // Only the first index of a repeated colour is kept, which is why ties resolve to the
        // lowest index.
        if (std::find(colours.begin(), colours.begin() + index, colour) == colours.begin() + index)
            m_distinct.emplace_back(index, labOf(colour));
    }
}

NearestSearch::~NearestSearch()
{
    for (int cell = 0; cell < cellCount; ++cell)
        delete m_cells[at(cell)].load(std::memory_order_relaxed);
}

const NearestSearch::CellList& NearestSearch::madeCellList(int cell) const
{
    const std::lock_guard lock(m_making);
    // A relaxed load suffices here, because every store happens under this same lock.
    if (const CellList* made = m_cells[at(cell)].load(std::memory_order_relaxed))
        return *made; // another thread made it meanwhile
    auto list = std::make_unique<CellList>();
    const Box box = cellBox(cell);
    // The least of the entries' farthest distances is a bound: an entry whose nearest distance to
    // the cube exceeds it loses everywhere in the cube to the entry that set it; `<=` keeps
    // entries that tie with it.
    std::int64_t bestFarthest = std::numeric_limits<std::int64_t>::max();
    for (const auto& [index, lab] : m_distinct)
        bestFarthest = std::min(bestFarthest, box.farthestSquared(lab));
    for (const auto& [index, lab] : m_distinct) {
        const std::int64_t nearest = box.nearestSquared(lab);
        if (nearest <= bestFarthest)
            list->push_back({nearest, lab, index});
    }
    std::sort(list->begin(), list->end(),
              [](const Candidate& p, const Candidate& q) { return p.leastSquared < q.leastSquared; });
    list->shrink_to_fit();
    const CellList* made = list.release();
    // The release store pairs with the acquire load in cellList, so a thread that sees the pointer
    // also sees the whole list.
    m_cells[at(cell)].store(made, std::memory_order_release);
    return *made;
}

int NearestSearch::nearest(Colour colour) const
{
    const Lab target = labOf(colour);
    const CellList& list = cellList(cellOf(target));
    // Distance and index in one number, so the least of them is the
    // nearest entry with ties to the lowest index, and the choice needs
    // no branch the processor could guess wrong.
    std::int64_t best = std::numeric_limits<std::int64_t>::max();
    // The list is sorted by least distance, so once that distance, shifted like `ranked`, exceeds
    // `best`, no later candidate can win.
    for (auto candidate = list.begin(); candidate != list.end() && candidate->leastSquared << indexBits <= best;
         ++candidate) {
        const std::int64_t ranked = labDistanceSquared(target, candidate->lab) << indexBits | candidate->index;
        best = std::min(best, ranked);
    }
    // The low 7 bits hold the index, which is below 128: distance 5 at index 3 ranks as 5 << 7 | 3
    // = 643.
    return static_cast<int>(best & ((1 << indexBits) - 1));
}
