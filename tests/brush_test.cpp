/*
 * Tests the freehand brush on the fixture's canvas. A single click must paint a square or a disc
 * of the chosen size around the pointer. A stroke must stay one joined area however far the
 * pointer jumps, and size one must draw exactly the surface's own line. The size keys step through
 * a fixed list and stop at its ends. Every test paints red with button 1 through canvasButtonDown,
 * canvasMove and canvasButtonUp, then checks the result by counting canvas points.
 */
#include "editor_fixture.h"
#include "test_colours.h"
#include "tools/drawing_tools.h"
#include "tools/flood_fill.h"

namespace {

class BrushTest : public ::testing::Test, protected EditorFixture {
protected:
    // Every test paints red with the Draw tool; the brush size is left as the fixture gives it,
    // which the key test's expected 2 after one step up shows to be 1.
    void SetUp() override
    {
        state.tool.primaryColour = red;
        state.tool.drawTool = Tool::Draw;
    }

    // Scans the whole canvasSize square; each comparison adds 1 when the point matches and 0 when
    // it does not.
    int count(Colour colour) const
    {
        int pixels = 0;
        for (int y = 0; y < canvasSize; ++y)
            for (int x = 0; x < canvasSize; ++x)
                pixels += canvas.point(x, y) == colour;
        return pixels;
    }
};

} // namespace

TEST_F(BrushTest, AClickPaintsTheBrushsSquareOrDiscAroundThePointer)
{
    // Squares paint size times size pixels, while discs lose their corners: size 3 paints a plus
    // of 5, and size 4 paints 16 less four corners, 12. Even sizes reach one pixel further right
    // and down than left and up: size 4 at (100, 100) covers 99 to 102.
    const struct {
        int size;
        BrushShape shape;
        int pixels;
        QRect reach; // the painted area around (100, 100)
    } cases[] = {
        {1, BrushShape::Square, 1, {100, 100, 1, 1}},   {2, BrushShape::Square, 4, {100, 100, 2, 2}},
        {3, BrushShape::Square, 9, {99, 99, 3, 3}},     {4, BrushShape::Square, 16, {99, 99, 4, 4}},
        {6, BrushShape::Square, 36, {98, 98, 6, 6}},    {8, BrushShape::Square, 64, {97, 97, 8, 8}},
        {1, BrushShape::Round, 1, {100, 100, 1, 1}},    {2, BrushShape::Round, 4, {100, 100, 2, 2}},
        {3, BrushShape::Round, 5, {99, 99, 3, 3}},      {4, BrushShape::Round, 12, {99, 99, 4, 4}},
        {6, BrushShape::Round, 32, {98, 98, 6, 6}},     {8, BrushShape::Round, 52, {97, 97, 8, 8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("size " + std::to_string(c.size) + (c.shape == BrushShape::Round ? " round" : " square"));
        canvas.clear();
        state.tool.brush = {c.size, c.shape};
        // A press and release at the same point with no move between them paints a single dab.
        canvasButtonDown(state, 1, 100, 100);
        canvasButtonUp(state, 1, 100, 100);
        EXPECT_EQ(count(red), c.pixels);
        // Every red point in a 20 by 20 window around the click must fall inside the case's reach;
        // the ASSERT ends the whole test at the first stray pixel.
        for (int y = 90; y < 110; ++y)
            for (int x = 90; x < 110; ++x)
                if (canvas.point(x, y) == red) {
                    ASSERT_TRUE(c.reach.contains(x, y)) << x << "," << y;
                }
        // A disc's corners stay clear; a square's are painted.
        EXPECT_EQ(canvas.point(c.reach.left(), c.reach.top()) == red,
                  c.shape == BrushShape::Square || c.size <= 2);
    }
}

TEST_F(BrushTest, AStrokeHasNoGapHoweverFarThePointerJumps)
{
    // Every listed size is tried with both shapes, so a gap at any width shows up.
    for (const int size : brushSizes) {
        for (const BrushShape shape : {BrushShape::Square, BrushShape::Round}) {
            SCOPED_TRACE("size " + std::to_string(size));
            canvas.clear();
            state.tool.brush = {size, shape};
            canvasButtonDown(state, 1, 10, 20);
            canvasMove(state, 1, 200, 130); // one long jump
            canvasMove(state, 1, 30, 240);
            // A one-pixel diagonal step after the long jumps tests the shortest move as well.
            canvasMove(state, 1, 31, 241);
            canvasButtonUp(state, 1, 31, 241);
            const int painted = count(red);
            // One joined area: a fill from the stroke's start reaches all of
            // it. A one-pixel line is joined at its corners; wider strokes
            // edge to edge.
            floodFill(canvas, 10, 20, blue, size == 1);
            EXPECT_EQ(count(red), 0);
            EXPECT_EQ(count(blue), painted);
            EXPECT_EQ(state.document.history.undoName(), QStringLiteral("Draw"));
        }
    }
}

// The brush is still at its starting size of 1 here, so the stroke must match Surface::line pixel
// for pixel.
TEST_F(BrushTest, SizeOneIsPlainFreehand)
{
    canvasButtonDown(state, 1, 10, 20);
    canvasMove(state, 1, 60, 45);
    canvasButtonUp(state, 1, 60, 45);
    Surface expected(canvasSize, canvasSize);
    expected.line(10, 20, 60, 45, red);
    EXPECT_EQ(canvas.drawnImage(), expected.drawnImage());
}

TEST_F(BrushTest, TheKeysStepThroughTheSizesAndStopAtTheEnds)
{
    std::vector<int> seen;
    // Seven steps up from 1 pass through 2, 3, 4, 6 and 8, then stay at 8; one step down from 8
    // gives 6, skipping 7.
    for (int i = 0; i < 7; ++i) {
        changeBrushSize(state, 1);
        seen.push_back(state.tool.brush.size);
    }
    EXPECT_EQ(seen, (std::vector {2, 3, 4, 6, 8, 8, 8}));
    changeBrushSize(state, -1);
    EXPECT_EQ(state.tool.brush.size, 6);
    for (int i = 0; i < 7; ++i)
        changeBrushSize(state, -1);
    EXPECT_EQ(state.tool.brush.size, 1);
}
