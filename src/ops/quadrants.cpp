#include "ops/quadrants.h"

#include <QImage>
#include <array>
#include <cstddef>
#include <utility>

namespace {

enum class Quadrant { TopLeft, TopRight, BottomLeft, BottomRight };
enum class Mirror { None, LeftToRight, TopToBottom };

// One quadrant's old content written onto a quadrant, possibly mirrored:
// new destination(u, v) = old source(u, v), with u or v reversed by the mirror.
struct QuadrantCopy {
    Quadrant source;
    Quadrant destination;
    Mirror mirror = Mirror::None;
};

// A shift or flip is one copy, a switch two.
using Transformation = std::vector<QuadrantCopy>;

constexpr int lastLocal = quadrantSize - 1;

QPoint origin(Quadrant quadrant)
{
    switch (quadrant) {
    case Quadrant::TopLeft:
        return {0, 0};
    case Quadrant::TopRight:
        return {quadrantSize, 0};
    case Quadrant::BottomLeft:
        return {0, quadrantSize};
    case Quadrant::BottomRight:
        return {quadrantSize, quadrantSize};
    }
    return {};
}

void readQuadrant(const QImage& canvas, Quadrant quadrant, QuadBuffer& buffer)
{
    const QPoint at = origin(quadrant);
    for (int v = 0; v < quadrantSize; ++v) {
        const QRgb* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(at.y() + v)) + at.x();
        for (int u = 0; u < quadrantSize; ++u)
            buffer[static_cast<std::size_t>(u)][static_cast<std::size_t>(v)] = fromRgb(row[u]);
    }
}

void writeQuadrant(QImage& canvas, const QuadBuffer& buffer, Quadrant quadrant, Mirror mirror)
{
    const QPoint at = origin(quadrant);
    for (int v = 0; v < quadrantSize; ++v) {
        const int sourceV = mirror == Mirror::TopToBottom ? lastLocal - v : v;
        QRgb* row = reinterpret_cast<QRgb*>(canvas.scanLine(at.y() + v)) + at.x();
        for (int u = 0; u < quadrantSize; ++u) {
            const int sourceU = mirror == Mirror::LeftToRight ? lastLocal - u : u;
            row[u] = toRgb(buffer[static_cast<std::size_t>(sourceU)][static_cast<std::size_t>(sourceV)]);
        }
    }
}

// Every source is read (the first into quadBufferA, the second into
// quadBufferB) before any destination is written, so no copy reads a pixel
// that this transformation has already changed.
void transformQuadrants(EditorState& state, const Transformation& copies)
{
    const std::array buffers {&state.quadBufferA, &state.quadBufferB};
    Q_ASSERT(copies.size() <= buffers.size());
    WaitCursor hourglass(state.dialogs);
    QImage& canvas = state.surfaces.canvas.image();
    for (std::size_t i = 0; i < copies.size(); ++i)
        readQuadrant(canvas, copies[i].source, *buffers[i]);
    for (std::size_t i = 0; i < copies.size(); ++i)
        writeQuadrant(canvas, *buffers[i], copies[i].destination, copies[i].mirror);
}

TransformItem item(const char* code, const char* caption, Transformation copies)
{
    return {QString::fromLatin1(code), QString::fromLatin1(caption),
            [copies = std::move(copies)](EditorState& state) { transformQuadrants(state, copies); }};
}

TransformItem shift(const char* code, const char* caption, Quadrant from, Quadrant to)
{
    return item(code, caption, {{from, to}});
}

TransformItem exchange(const char* code, const char* caption, Quadrant first, Quadrant second)
{
    return item(code, caption, {{first, second}, {second, first}});
}

TransformItem flip(const char* code, const char* caption, Quadrant quadrant, Mirror mirror)
{
    return item(code, caption, {{quadrant, quadrant, mirror}});
}

} // namespace

const std::vector<TransformSubmenu>& transformMenu()
{
    using enum Quadrant;
    using enum Mirror;
    static const std::vector<TransformSubmenu> menu {
        {QStringLiteral("shifts"), QStringLiteral("&Shifts"), {
            shift("tltr", "Top left to right", TopLeft, TopRight),
            shift("trtl", "Top right to left", TopRight, TopLeft),
            shift("tlbl", "Top left to bottom left", TopLeft, BottomLeft),
            shift("trbr", "Top right to bottom right", TopRight, BottomRight),
            shift("blbr", "Bottom left to right", BottomLeft, BottomRight),
            shift("brbl", "Bottom right to left", BottomRight, BottomLeft),
            shift("bltl", "Bottom left to top left", BottomLeft, TopLeft),
            shift("brtr", "Bottom right to top right", BottomRight, TopRight),
        }},
        {QStringLiteral("switches"), QStringLiteral("&Switches"), {
            exchange("toprow", "Top row", TopLeft, TopRight),
            exchange("bottomrow", "Bottom row", BottomLeft, BottomRight),
            exchange("leftcolumn", "Left Column", TopLeft, BottomLeft),
            exchange("rightcolumn", "RightColumn", TopRight, BottomRight),
        }},
        {QStringLiteral("flips"), QStringLiteral("Flips"), {
            flip("tlh", "Top left horizontally", TopLeft, LeftToRight),
            flip("tlv", "Top left vertcially", TopLeft, TopToBottom),
            flip("trh", "Top right horizontally", TopRight, LeftToRight),
            flip("trv", "Top right vertically", TopRight, TopToBottom),
            flip("blh", "Bottom left horizontally", BottomLeft, LeftToRight),
            flip("blv", "Bottom left vertically", BottomLeft, TopToBottom),
            flip("brh", "Bottom right horizontally", BottomRight, LeftToRight),
            flip("brv", "Bottom right vertically", BottomRight, TopToBottom),
        }},
    };
    return menu;
}
