/*
 * Tests for the readout label, the zoom caption and the zoom view, run through the PaintingTest
 * fixture. Each test sets pixels or colours through state(), moves or clicks over named controls,
 * and then compares label text or the zoom view's drawn image. Most tests walk a table of cases in
 * order. In the undo and redo table each row depends on the pixel that the row before it left.
 * cellOf maps a zoom-view pixel back to the canvas unit it shows, using the view's own toPixel, so
 * the checks follow whatever scaling the view uses.
 */
#include "painting_fixture.h"
#include "test_colours.h"
#include "ui/control_names.h"

#include <cmath>
#include <functional>
#include <QAction>
#include <QTest>

using ReadoutTest = PaintingTest;

namespace {
// The caption expected whenever the pointed colour has no palette index or the pointer is off the
// canvas. The case tables refer to it and to zoomedArea by reference.
const QString outsidePalette = QStringLiteral("Colour: Outside FS Palette");
const QString zoomedArea = QStringLiteral("Zoomed area:");

// The zoom-view pixel's cell: cell c covers the pixels from c units up to
// c + 1 units.
int cellOf(const Surface& zoomView, int pixel)
{
    // Counts whole units whose far edge lies at or before the pixel. If toPixel(1) were 5 and
    // toPixel(2) were 9, pixel 7 would give cell 1, and pixel 0 always gives cell 0 while
    // toPixel(1) is above 0.
    int cell = 0;
    while (zoomView.toPixel(cell + 1) <= pixel)
        ++cell;
    return cell;
}
} // namespace

TEST_F(ReadoutTest, CanvasReadoutShowsCoordinatesAndPaletteIndex)
{
    const struct {
        QPoint at;
        Colour colour;
        const char* readout;
        const QString& zoomLabel;
    } cases[] = {
        {{12, 34}, 0x282828, "X:  12\nY:  34\nColour:  5", zoomedArea},
        {{0, 0}, 0x515151, "X:  0\nY:  0\nColour:  10", zoomedArea},
        {{200, 100}, 0x0F0F0F, "X:  200\nY:  100", outsidePalette},
        // The label reads "Zoomed area:" again over a palette colour.
        {{255, 255}, classicWhite, "X:  255\nY:  255\nColour:  31", zoomedArea},
        {{7, 8}, 0xE3E3E3, "X:  7\nY:  8\nColour:  28", zoomedArea},
    };
    // Each row sets its pixel before moving, so the readout reads the new colour rather than the
    // white the canvas starts with.
    for (const auto& [at, colour, readout, zoomLabel] : cases) {
        state().document.canvas.setPixel(at.x(), at.y(), colour);
        move(controls::canvas, at);
        EXPECT_EQ(labelText(controls::readout), QString::fromLatin1(readout));
        EXPECT_EQ(labelText(controls::zoomCaption), zoomLabel) << readout;
    }
}

// The pointer stays where it is while a click or a command from the keyboard
// changes its pixel: the readout shows the pixel as it is now, not as it was
// when the pointer moved.
TEST_F(ReadoutTest, TheReadoutShowsThePixelAsAClickOrACommandLeftIt)
{
    // The returned callable looks its QAction up by name only when it runs, so it can sit in the
    // steps table beside plain lambdas.
    const auto trigger = [this](const char* action) {
        return [this, action] { control<QAction>(QString::fromLatin1(action))->trigger(); };
    };
    const auto undo = trigger("undoAction");
    const auto redo = trigger("redoAction");
    pick(5);
    move(controls::canvas, {30, 40});
    // Every later row's readout is measured against this untouched pixel, so the test stops here
    // if it does not read 31.
    ASSERT_EQ(labelText(controls::readout), QStringLiteral("X:  30\nY:  40\nColour:  31"));
    const struct {
        const QString& tool;
        std::function<void()> act;
        const char* readout;
    } steps[] = {
        {controls::drawButton, [this] { clickCanvas(30, 40); }, "X:  30\nY:  40\nColour:  5"},
        {controls::drawButton, undo, "X:  30\nY:  40\nColour:  31"},
        {controls::drawButton, redo, "X:  30\nY:  40\nColour:  5"},
        {controls::drawButton,
         [this] {
             // The area spans x 25 to 34 and y 35 to 44, which holds the pointer pixel (30, 40),
             // so the delete brings it back to 31.
             state().tool.selection.area = QRect(25, 35, 10, 10);
             control<QAction>(QStringLiteral("deleteAction"))->trigger();
         },
         "X:  30\nY:  40\nColour:  31"},
        // A line dragged out, released where the pointer stays.
        {controls::lineButton,
         [this] {
             // Pressing at (10, 40) and dragging with the button held to (30, 40) ends the line on
             // the pointer's own pixel.
             QWidget* canvas = control(controls::canvas);
             QTest::mousePress(canvas, Qt::LeftButton, {}, {10, 40});
             move(controls::canvas, {30, 40}, Qt::LeftButton);
             QTest::mouseRelease(canvas, Qt::LeftButton, {}, {30, 40});
         },
         "X:  30\nY:  40\nColour:  5"},
        // The top quadrants change places, and back: the top right is white.
        {controls::drawButton, trigger("toprow"), "X:  30\nY:  40\nColour:  31"},
        {controls::drawButton, trigger("toprow"), "X:  30\nY:  40\nColour:  5"},
        {controls::drawButton,
         [this, trigger] {
             // The canvas holds unsaved changes at this point, so the new-document command asks
             // first. Discard answers that question and leaves a blank canvas that reads 31.
             dialogs.choices = {QStringLiteral("Discard")};
             trigger("newAction")();
         },
         "X:  30\nY:  40\nColour:  31"},
    };
    // The tool is clicked before each act, so a row's action always runs with the tool its row
    // names.
    for (const auto& [tool, act, readout] : steps) {
        click(tool);
        act();
        EXPECT_EQ(labelText(controls::readout).toStdString(), readout);
    }
}

TEST_F(ReadoutTest, DragBeyondTheCanvasShowsThePositionAndPaintsNothing)
{
    const struct {
        QPoint at;
        const char* readout;
    } cases[] = {{{-3, 300}, "X: -3\nY:  300"}, {{256, 0}, "X:  256\nY:  0"}, {{10, -1}, "X:  10\nY: -1"}};
    for (const auto& [at, readout] : cases) {
        // Returning onto the canvas first makes each row start from "Zoomed area:", so the switch
        // to the other caption is seen on every row.
        move(controls::canvas, { 20, 20 });
        ASSERT_EQ(labelText(controls::zoomCaption), zoomedArea);
        // The left button is held, so a paint tool would mark these points if it took them. The
        // final check shows the canvas stays all white.
        move(controls::canvas, at, Qt::LeftButton);
        EXPECT_EQ(labelText(controls::readout), QString::fromLatin1(readout));
        EXPECT_EQ(labelText(controls::zoomCaption), outsidePalette) << readout;
    }
    EXPECT_EQ(canvasColours(), std::set {classicWhite});
}

TEST_F(ReadoutTest, ZoomShowsTheBlockFromTheClickedPixel)
{
    // The middle button clicks on the form's canvas when no magnifier is
    // shown for it to centre.
    closeMagnifier();
    // Every canvas pixel gets its own colour, so each zoom cell names exactly one source pixel.
    Surface& canvas = state().document.canvas;
    for (int y = 0; y < canvasSize; ++y)
        for (int x = 0; x < canvasSize; ++x)
            canvas.setPixel(x, y, ownColour(x, y));
    const Surface& zoomView = state().view.zoomView;

    click(controls::zoomButton);
    // The second zoom reaches past the canvas edge; it must not keep any of
    // the first one's cells there.
    const struct {
        QPoint at;
        Qt::MouseButton button;
    } zooms[] = {{{0, 0}, Qt::LeftButton}, {{230, 240}, Qt::MiddleButton}, {{100, 40}, Qt::RightButton}};
    for (const auto& [at, button] : zooms) {
        // The counter is reset for each click, so the check below counts the wait cursor for this
        // zoom alone.
        dialogs.waitCursorShown = 0;
        clickCanvas(at.x(), at.y(), button);
        EXPECT_EQ(dialogs.waitCursorShown, 1);
        EXPECT_EQ(dialogs.waitCursorDepth, 0);
        EXPECT_EQ(QPoint(state().tool.zoomOriginX, state().tool.zoomOriginY), at);
        for (int py = 0; py < zoomView.heightPixels(); ++py) {
            for (int px = 0; px < zoomView.widthPixels(); ++px) {
                // The canvas pixel shown is the zoom origin plus the cell index. Origins are never
                // negative, so only the upper edge needs testing below.
                const int x = at.x() + cellOf(zoomView, px);
                const int y = at.y() + cellOf(zoomView, py);
                const Colour expected = x < canvasSize && y < canvasSize ? ownColour(x, y)
                                                                         : zoomView.backColour();
                ASSERT_EQ(zoomView.drawnImage().pixel(px, py), toRgb(expected))
                    << "zoom at " << at.x() << "," << at.y() << " pixel " << px << "," << py;
            }
        }
    }
    // Zooming reads the canvas and leaves it be.
    EXPECT_EQ(canvas.point(100, 100), ownColour(100, 100));
}

TEST_F(ReadoutTest, ZoomViewReadoutNamesTheCanvasPixelUnderThePointer)
{
    state().document.canvas.setPixel(102, 100, 0x0000C0);
    click(controls::zoomButton);
    clickCanvas(100, 100);
    // This is 64/15 view pixels per unit, rounded up. Worked: 2.7 units gives ceil(11.52) = 12
    // pixels, 0.2 gives 1, 30 gives 128 and 1.5 gives 7. From origin 230 the 30-unit row reads x
    // 260, which lies beyond the canvas.
    const auto zoomPixel = [](double units) { return static_cast<int>(std::ceil(units * 64 / 15)); };
    const struct {
        QPoint origin;
        double x, y;
        const char* readout;
    } cases[] = {
        {{100, 100}, 2.7, 0.2, "X:  102\nY:  100\nCol:  12582912"},
        {{100, 100}, 0.0, 0.0, "X:  100\nY:  100\nCol:  16777215"},
        {{230, 240}, 30.0, 1.5, "X:  260\nY:  241\nCol: -1"},
    };
    for (const auto& [origin, x, y, readout] : cases) {
        // Each row clicks again with the zoom tool, which moves the zoomed block to that row's
        // origin before the pointer moves over the view.
        clickCanvas(origin.x(), origin.y());
        move(controls::zoomView, { zoomPixel(x), zoomPixel(y) });
        EXPECT_EQ(labelText(controls::readout), QString::fromLatin1(readout));
    }
}

TEST_F(ReadoutTest, DrawingOverTheZoomViewMarksOnlyTheView)
{
    // Picks colours for the left and right buttons. These are the two colours the rows that paint
    // expect.
    pick(116);
    pick(118, Qt::RightButton);
    Surface& zoomView = state().view.zoomView;
    const struct {
        QString tool;
        Qt::MouseButtons held;
        Colour expected;
    } moves[] = {
        { controls::drawButton, Qt::LeftButton, 0xFF0000 },
        { controls::drawButton, Qt::RightButton, 0x0000C0 },
        { controls::drawButton, Qt::LeftButton | Qt::RightButton, classicWhite },
        { controls::drawButton, Qt::MiddleButton, classicWhite },
        { controls::lineButton, Qt::LeftButton, classicWhite },
    };
    // x advances 20 per row, so each row's mark lands on fresh white pixels.
    int x = 10;
    for (const auto& [tool, held, expected] : moves) {
        click(tool);
        move(controls::zoomView, { x, 50 }, held);
        EXPECT_EQ(fromRgb(zoomView.drawnImage().pixel(x, 50)), expected)
            << tool.toStdString() << " " << held.toInt();
        // One unit's worth, starting at the pointer rather than on a cell.
        EXPECT_EQ(fromRgb(zoomView.drawnImage().pixel(x + 3, 53)), expected)
            << tool.toStdString() << " " << held.toInt();
        // The pixel left of the pointer stays white, which shows the mark starts at the pointer
        // and is not snapped back to a cell edge.
        EXPECT_EQ(fromRgb(zoomView.drawnImage().pixel(x - 1, 50)), classicWhite);
        x += 20;
    }
    EXPECT_EQ(canvasColours(), std::set {classicWhite});
}
