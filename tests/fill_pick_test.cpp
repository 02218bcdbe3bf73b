/*
 * Tests the fill tool and colour picking through the same canvas button calls the editor uses.
 * FillTest paints small letter pictures onto a cleared canvas and commits them as one history
 * step. It then clicks with the fill tool and reads the top-left corner back as letters, so each
 * case compares rows of text. PickTest starts from one red and one grey pixel committed as a step.
 * It checks which button colour each click sets, that nothing is drawn or recorded, and what the
 * swatch and text colour show afterwards.
 */
#include "editor_fixture.h"
#include "test_colours.h"
#include "tools/drawing_tools.h"
#include "tools/flood_fill.h"

#include <QHash>
#include <vector>

namespace {

// Red and blue are palette entries 116 and 118; this grey, a chart cell's
// colour (the cell of entry 1), is no palette entry's.
constexpr Colour outsideGrey = 0x0F0F0F;

// Pictures drawn as rows of text, one letter per pixel, at the canvas's
// top-left corner; the rest of the canvas is white.
const QHash<QChar, Colour> letterColours {{u'.', classicWhite}, {u'#', classicBlack}, {u'r', red},
                                          {u'g', outsideGrey}};

class FillTest : public ::testing::Test, protected EditorFixture {
protected:
    // Each row is read up to its terminating zero, so a short row leaves the pixels to its right
    // as they were. Committing afterwards makes the picture its own step, so the fill that follows
    // is a separate step that undo can take back alone.
    void draw(const std::vector<const char*>& rows)
    {
        for (int y = 0; y < static_cast<int>(rows.size()); ++y)
            for (int x = 0; rows[y][x]; ++x)
                canvas.setPixel(x, y, letterColours.value(QLatin1Char(rows[y][x])));
        state.document.history.commit(QStringLiteral("Setup"));
    }

    // Blue, the fill colour, reads as 'b'. Other colours are looked up by value in letterColours,
    // and any colour not there reads as '?', so an unexpected colour shows up in the compared
    // rows.
    std::vector<std::string> rowsShown(int width, int height)
    {
        std::vector<std::string> rows;
        for (int y = 0; y < height; ++y) {
            std::string row;
            for (int x = 0; x < width; ++x) {
                const Colour colour = canvas.point(x, y);
                row += colour == blue ? 'b' : letterColours.key(colour, QLatin1Char('?')).toLatin1();
            }
            rows.push_back(row);
        }
        return rows;
    }

    // Button 2 fills with the secondary colour, set here to blue, and button 1 with the primary
    // one. Shift makes corner neighbours count as joined, as the cases with diagonals show.
    void clickFill(int x, int y, int button = 2, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        state.tool.drawTool = Tool::Fill;
        state.tool.secondaryColour = blue;
        canvasButtonDown(state, button, x, y, modifiers);
        canvasButtonUp(state, button, x, y);
    }
};

} // namespace

// A closed box, a diagonal gap and a hole: what each fill reaches.
TEST_F(FillTest, FillsTheJoinedAreaOfTheExactColourOnly)
{
    // Traced: (6, 4) is black and joins the box's black only diagonally, through (5, 3), so it
    // turns blue only when corners count. (2, 2) has white on all eight sides, so it stays black
    // in both box cases.
    const std::vector<const char*> picture {
        "#####...",
        "#...#...",
        "#.#.#...",
        "#...##..",
        "#####.#.",
        ".....##.",
    };
    const struct {
        const char* name;
        QPoint at;
        bool diagonals;
        std::vector<std::string> expected;
    } cases[] = {
        {"inside, edge to edge", {1, 1}, false,
         {"#####...", "#bbb#...", "#b#b#...", "#bbb##..", "#####.#.", ".....##."}},
        // The pocket at (5, 4) joins the outside only across corners.
        {"outside, edge to edge", {7, 0}, false,
         {"#####bbb", "#...#bbb", "#.#.#bbb", "#...##bb", "#####.#b", "bbbbb##b"}},
        {"outside, corners too", {7, 0}, true,
         {"#####bbb", "#...#bbb", "#.#.#bbb", "#...##bb", "#####b#b", "bbbbb##b"}},
        {"the box's black, a pixel joined only at a corner", {0, 0}, false,
         {"bbbbb...", "b...b...", "b.#.b...", "b...bb..", "bbbbb.#.", ".....##."}},
        {"the box's black with corners", {0, 0}, true,
         {"bbbbb...", "b...b...", "b.#.b...", "b...bb..", "bbbbb.b.", ".....bb."}},
        {"the hole alone", {2, 2}, false,
         {"#####...", "#...#...", "#.b.#...", "#...##..", "#####.#.", ".....##."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        state.document.canvas.clear();
        draw(picture);
        clickFill(c.at.x(), c.at.y(), 2, c.diagonals ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_EQ(rowsShown(8, 6), c.expected);
        // Beyond the picture only an outside fill reaches.
        EXPECT_EQ(canvas.point(200, 200), c.at == QPoint(7, 0) ? blue : classicWhite);
    }
}

TEST_F(FillTest, AWholeCanvasAndItsCornersAndEdgesFillWhole)
{
    // From each of these points on a blank canvas every pixel must end blue, so the fill must
    // reach all four edges wherever it starts.
    for (const QPoint at : {QPoint(0, 0), QPoint(255, 255), QPoint(255, 0), QPoint(0, 128), QPoint(128, 128)}) {
        canvas.clear();
        clickFill(at.x(), at.y());
        const QImage& shown = canvas.drawnImage();
        for (int y = 0; y < canvasSize; ++y)
            for (int x = 0; x < canvasSize; ++x)
                ASSERT_EQ(fromRgb(shown.pixel(x, y)), blue) << x << "," << y << " from " << at.x() << "," << at.y();
    }
}

TEST_F(FillTest, IsOneStepAndUndoesExactly)
{
    draw({"#####", "#...#", "#####"});
    // A deep copy, so the comparison after undo is against the pixels as they were before the
    // fill.
    const QImage before = canvas.drawnImage().copy();
    const std::size_t steps = state.document.history.stepCount();
    clickFill(2, 1);
    // The fill must add exactly one step, named Fill, and undoing it must restore the image pixel
    // for pixel.
    EXPECT_EQ(state.document.history.stepCount(), steps + 1);
    EXPECT_EQ(state.document.history.undoName(), QStringLiteral("Fill"));
    state.document.history.undo();
    EXPECT_EQ(canvas.drawnImage(), before);
}

TEST_F(FillTest, AColourFromOutsideThePaletteFillsLikeAnyOther)
{
    // A picture from before may hold colours no palette entry has.
    draw({"ggg#g", "g#g#g", "ggg#g"});
    state.tool.primaryColour = red;
    // Button 1 takes the primary colour, red. The grey joined to (0, 0) turns red, while the grey
    // column beyond the black one is not joined and stays grey.
    clickFill(0, 0, 1);
    EXPECT_EQ(rowsShown(5, 3), (std::vector<std::string> {"rrr#g", "r#r#g", "rrr#g"}));
}

TEST_F(FillTest, ClicksThatFillNothingLeaveNoStep)
{
    draw({"#"});
    const std::size_t steps = state.document.history.stepCount();
    state.tool.secondaryColour = classicWhite;
    state.tool.drawTool = Tool::Fill;
    // Only presses are sent, and none of the three may change a pixel or add a step.
    canvasButtonDown(state, 2, 100, 100); // white onto white
    canvasButtonDown(state, 4, 0, 0);     // the middle button paints with nothing
    canvasButtonDown(state, 1, -1, 300);  // beyond the canvas
    EXPECT_EQ(state.document.history.stepCount(), steps);
    EXPECT_EQ(canvas.point(0, 0), classicBlack);
}

namespace {

class PickTest : public ::testing::Test, protected EditorFixture {
protected:
    void SetUp() override
    {
        // Red at (10, 10) serves the plain picks, and grey at (11, 10) the nearest-entry case.
        canvas.setPixel(10, 10, red);
        canvas.setPixel(11, 10, outsideGrey);
        // Committed as the only step, which is why each case expects a step count of 1 afterwards.
        state.document.history.commit(QStringLiteral("Setup"));
    }
};

} // namespace

// Pick, and Alt or Ctrl with any tool, for either button; a colour outside
// the palette gives the nearest entry (0F0F0F is nearest entry 2, 101010).
TEST_F(PickTest, TakesThePixelsColourAsTheButtonsColour)
{
    const struct {
        const char* name;
        Tool tool;
        Qt::KeyboardModifiers modifiers;
        int button;
        QPoint at;
        Colour primary;
        Colour secondary;
    } cases[] = {
        {"Pick, left", Tool::Pick, Qt::NoModifier, 1, {10, 10}, red, classicWhite},
        {"Pick, right", Tool::Pick, Qt::NoModifier, 2, {10, 10}, classicBlack, red},
        {"Alt with Line", Tool::Line, Qt::AltModifier, 1, {10, 10}, red, classicWhite},
        {"Ctrl with Fill", Tool::Fill, Qt::ControlModifier, 2, {10, 10}, classicBlack, red},
        {"Alt with Draw, outside colour", Tool::Draw, Qt::AltModifier, 1, {11, 10}, 0x101010, classicWhite},
        {"Pick beyond the canvas", Tool::Pick, Qt::NoModifier, 1, {300, 10}, classicBlack, classicWhite},
        {"Pick, middle button", Tool::Pick, Qt::NoModifier, 4, {10, 10}, classicBlack, classicWhite},
    };
    const QImage before = canvas.drawnImage().copy();
    // Both colours are reset each round, so every case's expected pair starts from black and
    // white.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        state.tool.primaryColour = classicBlack;
        state.tool.secondaryColour = classicWhite;
        state.tool.drawTool = c.tool;
        canvasButtonDown(state, c.button, c.at.x(), c.at.y(), c.modifiers);
        // The move and release after the press check that a pick leaves no first point, draws
        // nothing and records no step.
        canvasMove(state, c.button, c.at.x() + 5, c.at.y() + 5); // a drag paints nothing
        canvasButtonUp(state, c.button, c.at.x() + 5, c.at.y() + 5);
        EXPECT_EQ(state.tool.primaryColour, c.primary);
        EXPECT_EQ(state.tool.secondaryColour, c.secondary);
        EXPECT_FALSE(state.tool.firstPoint.has_value());
        EXPECT_EQ(canvas.drawnImage(), before);
        EXPECT_EQ(state.document.history.stepCount(), 1u);
    }
}

TEST_F(PickTest, FollowsThroughToTheSwatchAsAChartClickWould)
{
    // A left pick puts red in the swatch's centre and in the text tool's fore colour. The right
    // pick of grey then changes the outer ring to the nearest entry and leaves the centre red.
    state.tool.drawTool = Tool::Pick;
    canvasButtonDown(state, 1, 10, 10);
    const Surface& swatch = state.view.swatch;
    EXPECT_EQ(swatch.point(swatch.width() / 2, swatch.height() / 2), red);
    EXPECT_EQ(state.tool.text.foreColour, std::optional<Colour>(red));
    canvasButtonDown(state, 2, 11, 10);
    EXPECT_EQ(swatch.point(30, 30), 0x101010); // the outer ring
    EXPECT_EQ(swatch.point(swatch.width() / 2, swatch.height() / 2), red);
}
