/*
 * Drives the editor's drawing tools through tool buttons, canvas clicks and mouse moves on the
 * painting fixture, then checks the canvas pixel by pixel. DrawingToolsTest picks red for the left
 * button and blue for the right before each test, and count tallies the canvas pixels of one
 * colour, so many checks compare against 256 * 256. Two-click tools keep a first point in the
 * editor state between clicks; the tests rely on that point surviving tool changes and on the
 * second click's button choosing the colour. A separate test compares Surface::replaceColour with
 * a plain pixel-by-pixel replacement.
 */
#include "editor_fixture.h"
#include "painting_fixture.h"
#include "tools/colour_change.h"
#include "ui/control_names.h"

#include <QImage>

namespace {
constexpr int redIndex = 116;  // FF0000
constexpr int blueIndex = 118;  // 0000C0
} // namespace

// Red on the left button, blue on the right.
class DrawingToolsTest : public PaintingTest {
protected:
    void SetUp() override
    {
        PaintingTest::SetUp();
        pick(redIndex);
        pick(blueIndex, Qt::RightButton);
    }

    // Scans the whole canvasSize square, so on a cleared 256 x 256 canvas count(classicWhite)
    // starts at 65536 and each painted pixel lowers it by one.
    int count(Colour colour)
    {
        int pixels = 0;
        for (int y = 0; y < canvasSize; ++y)
            for (int x = 0; x < canvasSize; ++x)
                pixels += canvasPixel(x, y) == colour;
        return pixels;
    }
};

TEST_F(DrawingToolsTest, ToolButtonsChangeOnlyTheTool)
{
    const struct {
        QString button;
        const char* tool;
    } buttons[] = { { controls::drawButton, "Draw" }, { controls::lineButton, "Line" },
        { controls::circleButton, "Circle" }, { controls::fillCircleButton, "Fill Circle" },
        { controls::boxButton, "Box" }, { controls::fillBoxButton, "Box Fill" },
        { controls::textButton, "Text" }, { controls::gradientButton, "Gradient" },
        { controls::changeButton, "Change" }, { controls::zoomButton, "Zoom" } };
    // A first point is taken with the line tool; every later tool button must leave it in place.
    click(controls::lineButton);
    clickCanvas(10, 12);
    for (const auto& [button, tool] : buttons) {
        click(button);
        EXPECT_EQ(toolName(state().tool.drawTool), QString::fromLatin1(tool)) << tool;
        EXPECT_TRUE(state().tool.firstPoint.has_value()) << tool;
        EXPECT_EQ(state().tool.firstPoint.value_or(QPoint(-1, -1)), QPoint(10, 12)) << tool;
    }
}

TEST_F(DrawingToolsTest, LineMarksItsFirstPointThenDrawsInTheSecondButtonsColour)
{
    click(controls::lineButton);
    clickCanvas(10, 10);
    EXPECT_EQ(canvasPixel(10, 10), entry(redIndex));
    // The first click only marks its point in the left button's colour, so all but one pixel stay
    // white.
    EXPECT_EQ(count(classicWhite), 256 * 256 - 1);

    clickCanvas(20, 30, Qt::RightButton);
    EXPECT_FALSE(state().tool.firstPoint.has_value());
    for (const QPoint at : {QPoint(10, 10), QPoint(15, 20), QPoint(20, 30)})
        EXPECT_EQ(canvasPixel(at.x(), at.y()), entry(blueIndex)) << at.x() << "," << at.y();
    // From (10,10) to (20,30) the line spans 21 rows and 11 columns, so it takes one pixel per
    // row; the blue covers the red mark, which is why white is short by exactly 21.
    EXPECT_EQ(count(entry(blueIndex)), 21); // one pixel per row
    EXPECT_EQ(count(classicWhite), 256 * 256 - 21);
}

TEST_F(DrawingToolsTest, AFirstPointServesWhicheverTwoClickToolIsCurrent)
{
    click(controls::lineButton);
    clickCanvas(10, 10);
    // Switching to Box after the line's first click makes that point the box's first corner.
    click(controls::boxButton);
    clickCanvas(20, 20);
    for (int i = 10; i <= 20; ++i) {
        EXPECT_EQ(canvasPixel(i, 10), entry(redIndex)) << i;
        EXPECT_EQ(canvasPixel(i, 20), entry(redIndex)) << i;
        EXPECT_EQ(canvasPixel(10, i), entry(redIndex)) << i;
        EXPECT_EQ(canvasPixel(20, i), entry(redIndex)) << i;
    }
    // An 11 x 11 outline has 4 * 11 - 4 = 40 pixels; the inside stays white.
    EXPECT_EQ(count(entry(redIndex)), 40);
    EXPECT_EQ(canvasPixel(15, 15), classicWhite);
}

TEST_F(DrawingToolsTest, FillBoxFillsBetweenCornersInEitherOrder)
{
    click(controls::fillBoxButton);
    EXPECT_EQ(state().tool.drawTool, Tool::BoxFill);
    // The corners are given bottom-right first; the fill must still cover x 50..60 and y 40..70,
    // which is 11 * 31 pixels.
    clickCanvas(60, 70, Qt::RightButton);
    clickCanvas(50, 40, Qt::RightButton);
    for (int y = 40; y <= 70; ++y)
        for (int x = 50; x <= 60; ++x)
            ASSERT_EQ(canvasPixel(x, y), entry(blueIndex)) << x << "," << y;
    EXPECT_EQ(count(entry(blueIndex)), 11 * 31);
}

TEST_F(DrawingToolsTest, CircleRadiusIsTheWholePixelsOfTheDistance)
{
    const struct {
        QPoint rim;
        int radius;
    } cases[] = {{{53, 54}, 5}, {{54, 55}, 6}, {{53, 55}, 5}, {{50, 50}, 0}};
    click(controls::circleButton);
    for (const auto& [rim, radius] : cases) {
        // Cleared for each case so that the previous circle's pixels cannot pass or fail this
        // one's checks.
        state().document.canvas.clear();
        clickCanvas(50, 50, Qt::RightButton);
        EXPECT_EQ(count(classicWhite), 256 * 256) << "the centre click paints nothing";
        clickCanvas(rim.x(), rim.y());
        EXPECT_FALSE(state().tool.firstPoint.has_value());
        EXPECT_EQ(canvasPixel(50 + radius, 50), entry(redIndex)) << radius;
        EXPECT_EQ(canvasPixel(50, 50 - radius), entry(redIndex)) << radius;
        EXPECT_EQ(canvasPixel(50 + radius + 1, 50), classicWhite) << radius;
        EXPECT_EQ(canvasPixel(50 - radius - 1, 50), classicWhite) << radius;
        // For radii 0 and 1 the rim touches or covers the centre, so the centre is only checked
        // above 1.
        if (radius > 1) {
            EXPECT_EQ(canvasPixel(50, 50), classicWhite) << radius;
        }
    }
}

TEST_F(DrawingToolsTest, MiddleButtonSecondPointLeavesTheFirstTaken)
{
    // The middle button clicks on the form's canvas when no magnifier is
    // shown for it to centre.
    closeMagnifier();
    click(controls::circleButton);
    clickCanvas(50, 50, Qt::MiddleButton); // any button takes the centre
    EXPECT_TRUE(state().tool.firstPoint.has_value());
    clickCanvas(80, 80, Qt::MiddleButton);
    EXPECT_TRUE(state().tool.firstPoint.has_value());
    EXPECT_EQ(state().tool.firstPoint.value_or(QPoint(-1, -1)), QPoint(50, 50));
    EXPECT_EQ(count(classicWhite), 256 * 256);
    // A left click at (53,54) finishes the circle with radius 5, so its right edge is at (55,50).
    clickCanvas(53, 54);
    EXPECT_EQ(canvasPixel(55, 50), entry(redIndex));

    // Line and Box take neither point with the middle button.
    for (const QString& tool : { controls::lineButton, controls::boxButton, controls::fillBoxButton }) {
        click(tool);
        clickCanvas(100, 100, Qt::MiddleButton);
        EXPECT_FALSE(state().tool.firstPoint.has_value()) << tool.toStdString();
        // A left click takes the first point, so the middle click after it must leave that point
        // pending.
        clickCanvas(100, 100);
        clickCanvas(120, 120, Qt::MiddleButton);
        EXPECT_TRUE(state().tool.firstPoint.has_value()) << tool.toStdString();
        // A second left click on the same spot completes the shape, clearing the first point
        // before the next tool is checked.
        clickCanvas(100, 100);
    }
}

TEST_F(DrawingToolsTest, FillCircleFillsInTheButtonsColourAndACircleAfterItStaysHollow)
{
    click(controls::fillCircleButton);
    clickCanvas(50, 50);
    // The rim click's button gives the fill colour: blue, radius 6, so the row runs 44..56 and
    // (50,57) lies outside.
    clickCanvas(56, 50, Qt::RightButton);
    for (int x = 44; x <= 56; ++x)
        EXPECT_EQ(canvasPixel(x, 50), entry(blueIndex)) << x;
    EXPECT_EQ(canvasPixel(50, 44), entry(blueIndex));
    EXPECT_EQ(canvasPixel(50, 57), classicWhite);

    // A plain circle after Fill Circle must be hollow: (153,150), halfway to the rim, stays white.
    click(controls::circleButton);
    clickCanvas(150, 150);
    clickCanvas(156, 150);
    EXPECT_EQ(canvasPixel(156, 150), entry(redIndex));
    EXPECT_EQ(canvasPixel(150, 150), classicWhite);
    EXPECT_EQ(canvasPixel(153, 150), classicWhite);
}

TEST_F(DrawingToolsTest, ChangeReplacesTheColourEverywhere)
{
    // Two white areas either side of a black band.
    state().tool.primaryColour = classicBlack;
    click(controls::fillBoxButton);
    clickCanvas(100, 0);
    clickCanvas(110, 255);
    // The band was painted black through the primary colour set directly; red is picked again so
    // the change tool's left button uses it.
    pick(redIndex);

    click(controls::changeButton);
    dialogs.waitCursorShown = 0;
    // Clicking white replaces every white pixel with red, leaving only the 11 * 256 band; the wait
    // cursor is shown once and its depth returns to zero.
    clickCanvas(5, 5);
    EXPECT_EQ(count(entry(redIndex)), 256 * 256 - 11 * 256);
    EXPECT_EQ(count(classicBlack), 11 * 256);
    EXPECT_EQ(dialogs.waitCursorShown, 1);
    EXPECT_EQ(dialogs.waitCursorDepth, 0);

    // A right click on the band turns the black into blue.
    clickCanvas(105, 5, Qt::RightButton);
    EXPECT_EQ(count(entry(blueIndex)), 11 * 256);

    // The middle button selects no colour: nothing changes, no hourglass.
    clickCanvas(5, 5, Qt::MiddleButton);
    EXPECT_EQ(count(entry(redIndex)), 256 * 256 - 11 * 256);
    // The count stays at 2, from the left and right clicks.
    EXPECT_EQ(dialogs.waitCursorShown, 2);
}

TEST(ColourChange, MatchesAPixelByPixelReplacement)
{
    EditorFixture fixture;
    Surface& canvas = fixture.canvas;
    for (int y = 0; y < canvasSize; ++y)
        for (int x = 0; x < canvasSize; ++x)
            canvas.setPixel(x, y, (x * 7 + y * 3) % 5 == 0 ? 0x515151 : x ^ y);
    // (0,0) fits the modulo pattern, so the target is 0x515151, which covers about a fifth of the
    // canvas; the x ^ y values stay below 256 and never equal it.
    const Colour target = canvas.point(0, 0);

    QImage expected = canvas.drawnImage().copy();
    for (int y = 0; y < canvasSize; ++y)
        for (int x = 0; x < canvasSize; ++x)
            if (fromRgb(expected.pixel(x, y)) == target)
                expected.setPixel(x, y, toRgb(0xFF8000));

    canvas.replaceColour(target, 0xFF8000);
    EXPECT_EQ(canvas.drawnImage(), expected);

    const QImage before = canvas.drawnImage().copy();
    // Replacing noColour must match no pixel and leave the image as it was.
    canvas.replaceColour(noColour, classicBlack);
    EXPECT_EQ(canvas.drawnImage(), before);
}

TEST_F(DrawingToolsTest, FreehandPaintsWithOneButtonFromThePressOnWithoutGaps)
{
    const struct {
        Qt::MouseButtons held;
        Colour expected;
    } moves[] = {
        {Qt::LeftButton, entry(redIndex)},
        {Qt::RightButton, entry(blueIndex)},
        {Qt::LeftButton | Qt::RightButton, classicWhite},
        {Qt::MiddleButton, classicWhite},
        {Qt::LeftButton | Qt::MiddleButton, classicWhite},
        {Qt::NoButton, classicWhite},
    };
    // Each case paints at its own x, ten apart, so the strokes cannot overlap.
    int x = 10;
    for (const auto& [held, expected] : moves) {
        move(controls::canvas, { x, 20 }, held);
        EXPECT_EQ(canvasPixel(x, 20), expected) << held.toInt();
        // A move with no button held ends the stroke.
        move(controls::canvas, { x, 20 });
        x += 10;
    }
    // (15,20) lies between the red and blue strokes; white there shows the ending move kept them
    // apart. Only the two single-button moves painted, hence 2.
    EXPECT_EQ(canvasPixel(15, 20), classicWhite);
    EXPECT_EQ(count(classicWhite), 256 * 256 - 2);

    // A click paints the pixel under it; a press and one far move, the
    // whole line between them.
    clickCanvas(100, 100);
    EXPECT_EQ(canvasPixel(100, 100), entry(redIndex));
    QWidget* canvas = control(controls::canvas);
    // A raw press starts a stroke whose one move to (230,60) must draw all 201 pixels in between,
    // with no moves along the way.
    QMouseEvent down(QEvent::MouseButtonPress, QPointF(30, 60), canvas->mapToGlobal(QPointF(30, 60)),
                     Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &down);
    move(controls::canvas, { 230, 60 }, Qt::RightButton);
    for (int along = 30; along <= 230; ++along)
        ASSERT_EQ(canvasPixel(along, 60), entry(blueIndex)) << along;
    // 3 pixels come from the two strokes and the click, plus the 201-pixel line.
    EXPECT_EQ(count(classicWhite), 256 * 256 - 3 - 201);

    // Other tools paint nothing while moving.
    click(controls::lineButton);
    // With Line current, a move with a button held must paint nothing.
    move(controls::canvas, { 120, 120 }, Qt::LeftButton);
    EXPECT_EQ(canvasPixel(120, 120), classicWhite);
}

// Each tool, with both buttons, near the middle and across the edges, leaves
// only white and the colours it was given.
TEST_F(DrawingToolsTest, EveryToolPaintsOnlyTheChosenColours)
{
    const std::set<Colour> chosen {classicWhite, entry(redIndex), entry(blueIndex)};
    // The gradient may also paint entry 117, which lies between the two picked indices.
    const std::set<Colour> gradientBands {classicWhite, entry(116), entry(117), entry(118)};
    const struct {
        QString button;
        const std::set<Colour>& allowed;
    } tools[] = { { controls::lineButton, chosen }, { controls::circleButton, chosen },
        { controls::fillCircleButton, chosen }, { controls::boxButton, chosen },
        { controls::fillBoxButton, chosen }, { controls::gradientButton, gradientBands },
        { controls::changeButton, chosen }, { controls::zoomButton, chosen } };
    // The clicks include the corners (0,0) and (255,255) and points near the edges; every third
    // one uses the right button.
    const QPoint clicks[] = {{30, 30}, {90, 120}, {250, 250}, {5, 240}, {200, 10}, {255, 255},
                             {0, 0},   {128, 200}, {40, 60},  {230, 250}};
    for (const auto& [button, allowed] : tools) {
        state().document.canvas.clear();
        // Reset so that a point left by the previous tool does not pair with this tool's first
        // click.
        state().tool.firstPoint.reset();
        click(button);
        int i = 0;
        for (const QPoint at : clicks)
            clickCanvas(at.x(), at.y(), i++ % 3 == 2 ? Qt::RightButton : Qt::LeftButton);
        for (const Colour colour : canvasColours())
            EXPECT_TRUE(allowed.count(colour)) << button.toStdString() << " painted " << std::hex << colour;
    }

    click(controls::drawButton);
    state().document.canvas.clear();
    // Moves run from -20 to 279 on both axes, past the canvas edges, switching buttons on each
    // move; the canvas must end up with all three colours and no other.
    for (int i = 0; i < 300; ++i)
        move(controls::canvas, { i - 20, (i * 7) % 300 - 20 }, i % 2 ? Qt::LeftButton : Qt::RightButton);
    EXPECT_EQ(canvasColours(), chosen);
}
