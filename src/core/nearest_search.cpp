#include "core/nearest_search.h"

#include <algorithm>
#include <limits>

NearestSearch::NearestSearch(const std::array<Colour, paletteSize>& colours)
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

int NearestSearch::nearest(Colour colour) const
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
