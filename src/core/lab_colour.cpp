#include "core/lab_colour.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace {

// What each 8-bit level of each channel adds to X, Y and Z (each divided by
// the D65 white's), computed once: sRGB levels to linear light, then the
// sRGB-to-XYZ matrix.
struct Contributions {
    std::array<std::array<double, 3>, 256> red;
    std::array<std::array<double, 3>, 256> green;
    std::array<std::array<double, 3>, 256> blue;
};

const Contributions& contributions()
{
    static const Contributions table = [] {
        constexpr double white[3] = {0.95047, 1.0, 1.08883};
        constexpr double matrix[3][3] = {
            {0.4124564, 0.3575761, 0.1804375},
            {0.2126729, 0.7151522, 0.0721750},
            {0.0193339, 0.1191920, 0.9503041},
        };
        Contributions made {};
        for (std::size_t level = 0; level < 256; ++level) {
            const double c = static_cast<double>(level) / 255.0;
            const double linear = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
            for (std::size_t row = 0; row < 3; ++row) {
                made.red[level][row] = matrix[row][0] * linear / white[row];
                made.green[level][row] = matrix[row][1] * linear / white[row];
                made.blue[level][row] = matrix[row][2] * linear / white[row];
            }
        }
        return made;
    }();
    return table;
}

// The cube root of t > 0 to within a few units in the last place, several
// times faster than std::cbrt, which dominated snapping: a first guess from
// the exponent bits, then two steps of Halley's method, each of which cubes
// the relative error.
double cubeRoot(double t)
{
    double y = std::bit_cast<double>(std::bit_cast<std::uint64_t>(t) / 3 + 0x2A9F7893782DA1CEull);
    for (int step = 0; step < 2; ++step) {
        const double cube = y * y * y;
        y *= (cube + 2 * t) / (2 * cube + t);
    }
    return y;
}

double labCurve(double t)
{
    constexpr double delta = 6.0 / 29.0;
    return t > delta * delta * delta ? cubeRoot(t) : t / (3 * delta * delta) + 4.0 / 29.0;
}

int hundredths(double value)
{
    return static_cast<int>(value * 100 + (value < 0 ? -0.5 : 0.5));
}

} // namespace

Lab labOf(Colour colour)
{
    const Contributions& table = contributions();
    const auto& red = table.red[static_cast<std::size_t>(colour >> 16 & 0xFF)];
    const auto& green = table.green[static_cast<std::size_t>(colour >> 8 & 0xFF)];
    const auto& blue = table.blue[static_cast<std::size_t>(colour & 0xFF)];
    const double fx = labCurve(red[0] + green[0] + blue[0]);
    const double fy = labCurve(red[1] + green[1] + blue[1]);
    const double fz = labCurve(red[2] + green[2] + blue[2]);
    return {hundredths(116 * fy - 16), hundredths(500 * (fx - fy)), hundredths(200 * (fy - fz))};
}
