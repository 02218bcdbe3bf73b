#include "ops/quadrants.h"

#include "core/document_step.h"
#include "core/floating_drop.h"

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

// A quadrant's content, mirrored as the copy asks. Qt's mirroring moves
// whole pixels, so every colour keeps its exact value and every pixel its
// repeat.
Pixels readQuadrant(const Surface& canvas, Quadrant quadrant, Mirror mirror)
{
    const Pixels content = canvas.pixels(QRect(origin(quadrant), QSize(quadrantSize, quadrantSize)));
    switch (mirror) {
    case Mirror::None:
        return content;
    case Mirror::LeftToRight:
        return content.transformed([](const QImage& plane) { return plane.mirrored(true, false); });
    case Mirror::TopToBottom:
        return content.transformed([](const QImage& plane) { return plane.mirrored(false, true); });
    }
    return content;
}

// Every source is read before any destination is written, so no copy reads a
// pixel that this transformation has already changed.
void transformQuadrants(EditorState& state, const Transformation& copies)
{
    WaitCursor hourglass(state.services.dialogs);
    Surface& canvas = state.document.canvas;
    std::vector<Pixels> sources;
    for (const QuadrantCopy& copy : copies)
        sources.push_back(readQuadrant(canvas, copy.source, copy.mirror));
    for (std::size_t i = 0; i < copies.size(); ++i)
        canvas.drawPixels(sources[i], sources[i].rect(), origin(copies[i].destination));
}

TransformItem item(const char* code, const char* caption, Transformation copies)
{
    const QString name = QString::fromLatin1(caption);
    return {QString::fromLatin1(code), name, [copies = std::move(copies), name](EditorState& state) {
                // The quadrants are taken as they are seen, what floats over them too.
                dropFloatingBefore(state, QStringLiteral("transforming it"));
                transformQuadrants(state, copies);
                commitStep(state.document, name);
            }};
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
