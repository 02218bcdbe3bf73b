#include "core/fs_palette_colours.h"
#include "core/magnified_view.h"

#include <utility>

#include <gtest/gtest.h>
#include <cmath>
#include <vector>

namespace {

constexpr QSize canvas(256, 256);

// At every screen's pixel ratio: 1, a scaled desktop's 1.25 and 1.5, and a
// high-density screen's 2.
TEST(MagnifiedViewTest, MapsViewPointsToCanvasPixelsAtEveryZoomAndScroll)
{
    for (const double ratio : { 1.0, 1.25, 1.5, 2.0 }) {
        for (const int zoom : MagnifiedView::zoomSteps) {
            // Whole screen pixels, as near the zoom at that ratio as they come.
            const int side = static_cast<int>(std::lround(zoom * ratio));
            for (const QPoint scroll : { QPoint(0, 0), QPoint(7, 3), QPoint(255 * side - 10, 100) }) {
                SCOPED_TRACE(testing::Message() << "ratio " << ratio << " zoom " << zoom << " scroll " << scroll.x()
                                                << "," << scroll.y());
                const MagnifiedView view { zoom, scroll, ratio };
                ASSERT_EQ(view.square(), side);
                for (const QPoint pixel : { QPoint(0, 0), QPoint(1, 0), QPoint(200, 37), QPoint(255, 255) }) {
                    const QRect square = view.squareOf(pixel);
                    EXPECT_EQ(square.size(), QSize(side, side));
                    // Every screen pixel of the square, its corners included,
                    // maps back to the pixel.
                    for (const QPoint corner :
                        { square.topLeft(), square.topRight(), square.bottomLeft(), square.bottomRight() })
                        EXPECT_EQ(view.pixelAt(QPointF(corner) + QPointF(0.5, 0.5)), pixel);
                }
                // Past the left and top edges: negative pixels, never pixel 0.
                EXPECT_EQ(view.pixelAt(QPointF(-scroll.x() - 0.5, -scroll.y() - 0.5)), QPoint(-1, -1));
            }
        }
    }
}

TEST(MagnifiedViewTest, TheVisiblePixelsIncludeTheLastPartialSquareAndStopAtTheCanvas)
{
    const struct {
        MagnifiedView view;
        QSize viewSize;
        QRect visible;
    } cases[] = {
        { { 8, { 0, 0 } }, { 100, 50 }, { 0, 0, 13, 7 } }, // 12.5 x 6.25 squares
        { { 8, { 4, 4 } }, { 100, 50 }, { 0, 0, 13, 7 } }, // half squares at both ends
        { { 8, { 2040, 2040 } }, { 100, 50 }, { 255, 255, 1, 1 } }, // the last pixel only
        { { 1, { -20, -20 } }, { 300, 300 }, { 0, 0, 256, 256 } }, // the canvas centred in a larger view
        { { 64, { 0, 0 } }, { 0, 0 }, {} },
    };
    for (const auto& [view, viewSize, visible] : cases)
        EXPECT_EQ(view.visiblePixels(viewSize, canvas), visible) << view.zoom << " " << viewSize.width();
}

TEST(MagnifiedViewTest, ZoomingKeepsThePixelUnderTheAnchorWhereItIs)
{
    for (const double ratio : { 1.0, 1.5 }) {
        MagnifiedView view { 8, { 300, 500 }, ratio };
        const QPointF anchor(123.0, 77.0);
        const QPoint under = view.pixelAt(anchor);
        for (const int steps : { 1, 1, 3, -2, -1, -4, 20, -20 }) {
            view.zoomAbout(anchor, steps);
            EXPECT_EQ(view.pixelAt(anchor), under) << "ratio " << ratio << " zoom " << view.zoom;
        }
    }
    MagnifiedView view { 8, { 300, 500 } };
    const QPointF anchor(123.0, 77.0);
    view.zoomAbout(anchor, -20);
    EXPECT_EQ(view.zoom, 1);

    // The steps stop at either end.
    view.zoomAbout(anchor, -1);
    EXPECT_EQ(view.zoom, 1);
    view.zoomAbout(anchor, 100);
    EXPECT_EQ(view.zoom, 64);
}

TEST(MagnifiedViewTest, FitAndScrollLimits)
{
    EXPECT_EQ(MagnifiedView().fitZoom({ 1600, 1000 }, canvas), 3);
    EXPECT_EQ(MagnifiedView().fitZoom({ 100, 100 }, canvas), 1);
    // At a ratio of 1.5, 3x takes squares of 5 screen pixels, 1,280 for the
    // canvas; 2x takes 3.
    EXPECT_EQ(MagnifiedView({ 8, {}, 1.5 }).fitZoom({ 1200, 1000 }, canvas), 2);

    MagnifiedView view { 8, { -50, 99999 } };
    view.clampScroll({ 400, 300 }, canvas);
    EXPECT_EQ(view.scroll, QPoint(0, 256 * 8 - 300));
    // A view larger than the magnified canvas centres it.
    view.zoom = 1;
    view.clampScroll({ 400, 300 }, canvas);
    EXPECT_EQ(view.scroll, QPoint(-72, -22));

    view.zoom = 16;
    view.centreOn({ 100, 40 }, { 400, 300 });
    EXPECT_EQ(view.pixelAt(QPointF(200, 150)), QPoint(100, 40));
}

// The grid shows along every colour and keeps its hue: a dark teal stays a
// lighter teal, not the green that flipping each channel's top bit made of it.
TEST(MagnifiedViewTest, TheGridLineShowsOnEveryColourAndKeepsItsHue)
{
    const auto luma = [](Colour c) {
        return (299 * ((c >> 16) & 0xFF) + 587 * ((c >> 8) & 0xFF) + 114 * (c & 0xFF)) / 1000.0;
    };
    std::vector<Colour> colours(fsPaletteColours.begin(), fsPaletteColours.end());
    colours.insert(colours.end(), {0x7F7F7F, 0x808080, 0x0000FF, 0xFFFF00, 0x00FFFF, 0x004068});
    for (const Colour under : colours) {
        SCOPED_TRACE(testing::Message() << std::hex << under);
        const Colour line = gridLineColour(under);
        EXPECT_GE(std::abs(luma(line) - luma(under)), 63.0);
        for (const int a : {0, 8, 16}) {
            for (const int b : {0, 8, 16}) {
                if (((under >> a) & 0xFF) > ((under >> b) & 0xFF)) {
                    EXPECT_GE((line >> a) & 0xFF, (line >> b) & 0xFF) << a << " over " << b;
                }
            }
        }
    }
    EXPECT_EQ(gridLineColour(0x004068), 0x80A0B4);
}

TEST(MagnifiedViewTest, GuidesEvery16PixelsAndTheQuadrantsLineAreStrongerThanThePixelLines)
{
    const std::vector<std::pair<int, GridLine>> lines = {{0, GridLine::Pixel}, {1, GridLine::Pixel},
        {15, GridLine::Pixel}, {16, GridLine::Guide}, {112, GridLine::Guide}, {128, GridLine::Quadrant},
        {144, GridLine::Guide}, {240, GridLine::Guide}, {255, GridLine::Pixel}};
    for (const auto& [at, line] : lines)
        EXPECT_EQ(gridLineAt(at), line) << at;

    const auto distance = [](Colour a, Colour b) {
        int sum = 0;
        for (const int shift : {0, 8, 16})
            sum += std::abs(((a >> shift) & 0xFF) - ((b >> shift) & 0xFF));
        return sum;
    };
    for (const Colour under : fsPaletteColours) {
        SCOPED_TRACE(testing::Message() << std::hex << under);
        const int pixel = distance(gridLineColour(under, GridLine::Pixel), under);
        const int guide = distance(gridLineColour(under, GridLine::Guide), under);
        const int quadrant = distance(gridLineColour(under, GridLine::Quadrant), under);
        EXPECT_LT(pixel, guide);
        EXPECT_LE(guide, quadrant);
        const Colour line = gridLineColour(under, GridLine::Quadrant);
        EXPECT_TRUE(line == classicBlack || line == classicWhite);
    }
}

} // namespace
