#pragma once

#include "core/colour.h"

#include <cstdint>

// A colour in CIE L*a*b*, taking the 8-bit channels as sRGB with the D65
// white. Snapping measures how far apart two colours look as the straight
// distance between their Lab values (CIE76): unlike a distance in RGB, it
// weighs a step in dark blue and a step in light green about as a person does.
//
// The values are in hundredths of a unit, rounded: a hundredth is far below
// what anyone can see, and whole numbers make every distance exact, so a fast
// search and a search of the whole palette agree on every colour, ties
// included.
struct Lab {
    int l = 0;
    int a = 0;
    int b = 0;
};

Lab labOf(Colour colour);

inline std::int64_t labDistanceSquared(const Lab& p, const Lab& q)
{
    const std::int64_t dl = p.l - q.l;
    const std::int64_t da = p.a - q.a;
    const std::int64_t db = p.b - q.b;
    return dl * dl + da * da + db * db;
}
