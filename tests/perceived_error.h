#pragma once

// How far a snapped picture looks from its original once the eye has mixed
// its pixels: both pictures are blurred alike in linear light (a Gaussian of
// sigma 2 pixels, about what a dithered texture looks like at arm's length),
// then the mean CIE76 distance in L*a*b* (D65) between them is taken, pixel
// for pixel. Written here apart from the program's own colour code, so that
// a fault there cannot hide itself.

#include <QImage>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace perceived {

inline double linearOf(int code)
{
    const double v = code / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// The three linear channels of every pixel, blurred.
inline std::vector<std::array<double, 3>> blurredLinear(const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    const int width = rgb.width();
    const int height = rgb.height();
    std::array<double, 256> table {};
    for (int code = 0; code < 256; ++code)
        table[static_cast<std::size_t>(code)] = linearOf(code);
    std::vector<std::array<double, 3>> pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < width; ++x)
            pixels[static_cast<std::size_t>(y) * width + x] = {table[qRed(line[x])], table[qGreen(line[x])],
                                                               table[qBlue(line[x])]};
    }
    constexpr double sigma = 2.0;
    constexpr int radius = 6;
    std::array<double, 2 * radius + 1> kernel {};
    double sum = 0;
    for (int k = -radius; k <= radius; ++k)
        sum += kernel[static_cast<std::size_t>(k + radius)] = std::exp(-k * k / (2 * sigma * sigma));
    for (double& weight : kernel)
        weight /= sum;
    // Across, then down; the edge pixels stand in for what lies beyond.
    const auto pass = [&](bool across) {
        std::vector<std::array<double, 3>> out(pixels.size());
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                std::array<double, 3> total {};
                for (int k = -radius; k <= radius; ++k) {
                    const int sx = across ? std::clamp(x + k, 0, width - 1) : x;
                    const int sy = across ? y : std::clamp(y + k, 0, height - 1);
                    const auto& from = pixels[static_cast<std::size_t>(sy) * width + sx];
                    for (std::size_t c = 0; c < 3; ++c)
                        total[c] += kernel[static_cast<std::size_t>(k + radius)] * from[c];
                }
                out[static_cast<std::size_t>(y) * width + x] = total;
            }
        }
        pixels = std::move(out);
    };
    pass(true);
    pass(false);
    return pixels;
}

inline std::array<double, 3> labOfLinear(const std::array<double, 3>& rgb)
{
    const double x = (0.4124564 * rgb[0] + 0.3575761 * rgb[1] + 0.1804375 * rgb[2]) / 0.95047;
    const double y = 0.2126729 * rgb[0] + 0.7151522 * rgb[1] + 0.0721750 * rgb[2];
    const double z = (0.0193339 * rgb[0] + 0.1191920 * rgb[1] + 0.9503041 * rgb[2]) / 1.08883;
    const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// The mean CIE76 distance after the blur; the pictures are of one size.
inline double meanError(const QImage& original, const QImage& snapped)
{
    const auto a = blurredLinear(original);
    const auto b = blurredLinear(snapped);
    double total = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto p = labOfLinear(a[i]);
        const auto q = labOfLinear(b[i]);
        total += std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) + (p[2] - q[2]) * (p[2] - q[2]));
    }
    return a.empty() ? 0 : total / static_cast<double>(a.size());
}

} // namespace perceived
