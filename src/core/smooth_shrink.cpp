#include "core/smooth_shrink.h"

#include <cstddef>

namespace {

// The weights are fixed-point numbers of 14 bits: a new pixel's weights along
// one side add up to exactly 1 << 14.
constexpr int one = 1 << 14;

// Where each new pixel starts along a side, in old pixels, and how much of
// that first old pixel it covers and of each further one: the weight of the
// first in the low 16 bits, of the others in the high 16.
struct Span {
    int first;
    int weights;
};

std::vector<Span> spans(int length, int newLength)
{
    std::vector<Span> result(static_cast<std::size_t>(newLength));
    const std::int64_t step = (static_cast<std::int64_t>(length) << 16) / newLength;
    const int each = ((newLength << 14) + length - 1) / length;
    std::int64_t position = 0;
    for (Span& span : result) {
        const int firstWeight = static_cast<int>(((0x10000 - (position & 0xFFFF)) * each) >> 16);
        span = {static_cast<int>(position >> 16), firstWeight | each << 16};
        position += step;
    }
    return result;
}

struct Sums {
    std::uint32_t red;
    std::uint32_t green;
    std::uint32_t blue;

    void add(std::uint32_t pixel, std::uint32_t weight)
    {
        red += (pixel >> 16 & 0xFF) * weight;
        green += (pixel >> 8 & 0xFF) * weight;
        blue += (pixel & 0xFF) * weight;
    }
};

// The weighted sum of the old pixels along a row from `at`, as the span
// weighs them: the first by its own weight, then whole ones, then what is
// left of `one`.
Sums acrossRow(const std::uint32_t* at, Span span)
{
    const int firstWeight = span.weights & 0xFFFF;
    const int each = span.weights >> 16;
    Sums sums {0, 0, 0};
    sums.add(*at, static_cast<std::uint32_t>(firstWeight));
    int left = one - firstWeight;
    for (; left > each; left -= each)
        sums.add(*++at, static_cast<std::uint32_t>(each));
    sums.add(*++at, static_cast<std::uint32_t>(left));
    return sums;
}

} // namespace

std::vector<std::uint32_t> shrinkSmoothly(
    const std::vector<std::uint32_t>& pixels, int width, int height, int newWidth, int newHeight)
{
    // The last span's sums may step one pixel past the end of a row, or of
    // the picture, with a weight of nothing; a spare row keeps that read
    // inside the memory.
    std::vector<std::uint32_t> source(pixels);
    source.resize(static_cast<std::size_t>(width) * (static_cast<std::size_t>(height) + 1) + 1, 0);
    const std::vector<Span> columns = spans(width, newWidth);
    const std::vector<Span> rows = spans(height, newHeight);
    std::vector<std::uint32_t> shrunk;
    shrunk.reserve(static_cast<std::size_t>(newWidth) * static_cast<std::size_t>(newHeight));
    for (const Span row : rows) {
        const int firstWeight = row.weights & 0xFFFF;
        const int each = row.weights >> 16;
        for (const Span column : columns) {
            const std::uint32_t* at
                = source.data() + static_cast<std::ptrdiff_t>(row.first) * width + column.first;
            // Each row's sums lose their 4 lowest bits before they are
            // weighed again, so that the total fits 32 bits.
            const auto weighRow = [&](std::uint32_t weight, Sums& total) {
                const Sums sums = acrossRow(at, column);
                total.red += (sums.red >> 4) * weight;
                total.green += (sums.green >> 4) * weight;
                total.blue += (sums.blue >> 4) * weight;
            };
            Sums total {0, 0, 0};
            weighRow(static_cast<std::uint32_t>(firstWeight), total);
            int left = one - firstWeight;
            for (; left > each; left -= each) {
                at += width;
                weighRow(static_cast<std::uint32_t>(each), total);
            }
            at += width;
            weighRow(static_cast<std::uint32_t>(left), total);
            shrunk.push_back(
                0xFF000000u | (total.red >> 24) << 16 | (total.green >> 24) << 8 | total.blue >> 24);
        }
    }
    return shrunk;
}
