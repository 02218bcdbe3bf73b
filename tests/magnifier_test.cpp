#include "core/number_text.h"
#include "painting_fixture.h"
#include "test_colours.h"
#include "tools/selection_tool.h"
#include "ui/magnifier.h"

#include <QAction>
#include <QDockWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>
#include <functional>
#include <vector>

namespace {

class MagnifierTest : public PaintingTest {
protected:
    void SetUp() override
    {
        PaintingTest::SetUp();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ASSERT_EQ(magnifier()->view().zoom, 8);
    }

    Magnifier* magnifier() { return control<Magnifier>(QStringLiteral("magnifier")); }

    // The centre of a canvas pixel's square in the magnifier.
    QPoint inMagnifier(QPoint pixel) { return magnifier()->view().squareOf(pixel).center(); }

    static void send(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
        Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, held, modifiers);
        QApplication::sendEvent(widget, &event);
    }

    // A press at the first point, moves to the others with the button held,
    // and the release at the last.
    static void drag(
        QWidget* widget, const std::vector<QPoint>& points, Qt::MouseButton button = Qt::LeftButton)
    {
        send(widget, QEvent::MouseButtonPress, points.front(), button, button);
        for (std::size_t i = 1; i < points.size(); ++i)
            send(widget, QEvent::MouseMove, points[i], Qt::NoButton, button);
        send(widget, QEvent::MouseButtonRelease, points.back(), button, Qt::NoButton);
    }

    // The same strokes through the form's canvas or through the magnifier.
    void paint(bool throughMagnifier, const std::vector<std::vector<QPoint>>& strokes)
    {
        QWidget* target = throughMagnifier ? magnifier()->viewport() : control(controls::canvas);
        for (const auto& stroke : strokes) {
            std::vector<QPoint> points;
            for (const QPoint pixel : stroke)
                points.push_back(throughMagnifier ? inMagnifier(pixel) : pixel * state().view.scale);
            drag(target, points);
        }
    }
};

TEST_F(MagnifierTest, PaintingThroughItGivesTheSameCanvasAndStepsAsTheFormsCanvas)
{
    pick(116);
    pick(118, Qt::RightButton); // two bands' worth of gradient
    const struct {
        QString button;
        std::vector<std::vector<QPoint>> strokes;
    } tools[] = {
        { controls::drawButton, { { { 3, 4 }, { 30, 9 }, { 31, 40 } } } },
        { controls::lineButton, { { { 2, 2 } }, { { 40, 25 } } } },
        { controls::boxButton, { { { 5, 5 } }, { { 20, 30 } } } },
        { controls::fillBoxButton, { { { 5, 5 } }, { { 20, 30 } } } },
        { controls::circleButton, { { { 25, 25 } }, { { 35, 25 } } } },
        { controls::fillCircleButton, { { { 25, 25 } }, { { 35, 25 } } } },
        { controls::gradientButton, { { { 1, 1 } }, { { 40, 40 } } } },
        { controls::changeButton, { { { 10, 10 } } } },
    };
    for (const auto& [button, strokes] : tools) {
        SCOPED_TRACE(button.toStdString());
        click(button);
        QImage painted[2];
        QString steps[2];
        for (const bool throughMagnifier : { false, true }) {
            state().document.canvas.clear();
            state().document.history.restart();
            paint(throughMagnifier, strokes);
            painted[throughMagnifier] = state().document.canvas.drawnImage().copy();
            steps[throughMagnifier] = state().document.history.undoName();
        }
        EXPECT_EQ(painted[1], painted[0]);
        EXPECT_EQ(steps[1], steps[0]);
        EXPECT_FALSE(steps[0].isEmpty());
        EXPECT_EQ(state().document.history.stepCount(), 1u);
    }
}

TEST_F(MagnifierTest, AStrokeAt64xIsGaplessAndTheFormsCanvasShowsItAtOnce)
{
    magnifier()->setZoom(64);
    pick(116);
    // Away from the edges of the magnified area, which the form's canvas outlines.
    const QPoint from = magnifier()->shownPixels().center() - QPoint(2, 1);
    drag(magnifier()->viewport(), { inMagnifier(from), inMagnifier(from + QPoint(5, 3)) });
    // A line from pixel to pixel, though the pointer jumped 320 screen pixels.
    Surface line(256, 256);
    line.line(from.x(), from.y(), from.x() + 5, from.y() + 3, entry(116));
    line.setPixel(from.x() + 5, from.y() + 3, entry(116));
    EXPECT_EQ(state().document.canvas.drawnImage(), line.drawnImage());

    // At 8x the outline of the magnified area lies well away from the stroke.
    magnifier()->setZoom(8);
    QApplication::processEvents();
    const QImage shown = control(controls::canvas)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect stroke(from, QSize(6, 4));
    EXPECT_EQ(shown.copy(stroke), line.drawnImage().copy(stroke));
}

TEST_F(MagnifierTest, ShowsEveryPixelAsAWholeSquareOfItsColourWithAGridThatNeverReachesTheCanvas)
{
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            state().document.canvas.setPixel(x, y, entry((x * 7 + y * 3) % 128));
    state().document.history.commit(QStringLiteral("Draw"));
    const QImage canvasBefore = state().document.canvas.drawnImage().copy();
    window->refresh();

    for (const bool grid : { false, true }) {
        control<QAction>(QStringLiteral("pixelGridAction"))->setChecked(grid);
        for (const int zoom : { 1, 3, 8, 12 }) {
            SCOPED_TRACE(testing::Message() << "zoom " << zoom << " grid " << grid);
            magnifier()->setZoom(zoom);
            const MagnifiedView& view = magnifier()->view();
            const QImage shown
                = magnifier()->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            int wrong = 0;
            for (int y = 0; y < shown.height(); ++y) {
                for (int x = 0; x < shown.width(); ++x) {
                    const QPoint pixel = view.pixelAt(QPointF(x, y));
                    if (!QRect(0, 0, 256, 256).contains(pixel))
                        continue;
                    const QRect square = view.squareOf(pixel);
                    const bool onGrid = grid && zoom >= 4 && (x == square.left() || y == square.top());
                    if (!onGrid && fromRgb(shown.pixel(x, y)) != fromRgb(canvasBefore.pixel(pixel)))
                        ++wrong;
                }
            }
            EXPECT_EQ(wrong, 0);
        }
    }
    EXPECT_EQ(state().document.canvas.drawnImage(), canvasBefore);
    EXPECT_EQ(state().document.history.stepCount(), 1u);
    click(controls::copyButton);
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), canvasBefore);
}

// A guide every 16 pixels, and the line between the quadrants at 128, run
// unbroken over the pixel lines they cross.
TEST_F(MagnifierTest, GuidesEvery16PixelsAndTheQuadrantsLineRunUnbroken)
{
    control<QAction>(QStringLiteral("pixelGridAction"))->setChecked(true);
    magnifier()->centreOn({128, 24});
    const MagnifiedView& view = magnifier()->view();
    const QRect pixels = magnifier()->shownPixels().adjusted(1, 1, -1, -1);
    ASSERT_TRUE(pixels.contains(QRect(112, 15, 17, 3)));
    QApplication::processEvents();
    const QImage shown = magnifier()->viewport()->grab().toImage();
    const auto lineKind = [](int at) {
        return at == 128 ? GridLine::Quadrant : at % 16 == 0 ? GridLine::Guide : GridLine::Pixel;
    };
    // The line a screen pixel on a square's top or left edge belongs to: where
    // two cross, the stronger runs on.
    const auto expected = [&](int x, int y) {
        const QPoint pixel = view.pixelAt(QPointF(x, y));
        const QRect square = view.squareOf(pixel);
        const GridLine row = y == square.top() ? lineKind(pixel.y()) : GridLine::Pixel;
        const GridLine column = x == square.left() ? lineKind(pixel.x()) : GridLine::Pixel;
        return gridLineColour(classicWhite, std::max(row, column));
    };
    // Down the left edges of columns 112, 113 and 128, and along the top
    // edges of rows 16 and 17, every screen pixel of every square shown.
    const int top = view.squareOf(pixels.topLeft()).top(), bottom = view.squareOf(pixels.bottomRight()).bottom();
    const int left = view.squareOf(pixels.topLeft()).left(), right = view.squareOf(pixels.bottomRight()).right();
    for (const int column : {112, 113, 128}) {
        SCOPED_TRACE(testing::Message() << "column " << column);
        const int x = view.squareOf({column, 0}).left();
        int wrong = 0;
        for (int y = top; y <= bottom; ++y)
            wrong += fromRgb(shown.pixel(x, y)) != expected(x, y);
        EXPECT_EQ(wrong, 0);
    }
    for (const int row : {16, 17}) {
        SCOPED_TRACE(testing::Message() << "row " << row);
        const int y = view.squareOf({0, row}).top();
        int wrong = 0;
        for (int x = left; x <= right; ++x)
            wrong += fromRgb(shown.pixel(x, y)) != expected(x, y);
        EXPECT_EQ(wrong, 0);
    }
    EXPECT_EQ(expected(view.squareOf({128, 16}).left(), view.squareOf({128, 16}).top() + 1),
        gridLineColour(classicWhite, GridLine::Quadrant));
    EXPECT_EQ(expected(view.squareOf({113, 16}).left() + 1, view.squareOf({113, 16}).top()),
        gridLineColour(classicWhite, GridLine::Guide));
    EXPECT_EQ(gridLineColour(classicWhite, GridLine::Quadrant), classicBlack);
}

TEST_F(MagnifierTest, TheWheelZoomsAboutThePointerAndShiftWheelPans)
{
    magnifier()->centreOn({ 128, 128 });
    const QPoint pointer(70, 45);
    const QPoint under = magnifier()->view().pixelAt(pointer);
    const auto wheel = [&](int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWheelEvent event(QPointF(pointer), magnifier()->viewport()->mapToGlobal(QPointF(pointer)), QPoint(),
            QPoint(0, delta), Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(magnifier()->viewport(), &event);
    };
    wheel(120);
    EXPECT_EQ(magnifier()->view().zoom, 12);
    EXPECT_EQ(magnifier()->view().pixelAt(pointer), under);
    wheel(-120);
    wheel(-120);
    EXPECT_EQ(magnifier()->view().zoom, 6);
    EXPECT_EQ(magnifier()->view().pixelAt(pointer), under);

    const int scrolled = magnifier()->horizontalScrollBar()->value();
    wheel(-120, Qt::ShiftModifier);
    EXPECT_GT(magnifier()->horizontalScrollBar()->value(), scrolled);
    EXPECT_EQ(magnifier()->view().zoom, 6);
}

// A zoom or a pan moves the canvas under a pointer that stays still: the
// readout, and the pointer's pixel the brush's outline and a pending shape
// are drawn at, follow the pixel now under it.
TEST_F(MagnifierTest, ThePixelUnderAStillPointerIsFollowedThroughZoomsAndPans)
{
    magnifier()->centreOn({128, 128});
    QWidget* viewport = magnifier()->viewport();
    QPoint pointer(70, 45);
    send(viewport, QEvent::MouseMove, pointer, Qt::NoButton, Qt::NoButton);
    const auto wheel = [&](int delta, Qt::KeyboardModifiers modifiers) {
        QWheelEvent event(QPointF(pointer), viewport->mapToGlobal(QPointF(pointer)), QPoint(), QPoint(0, delta),
            Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &event);
    };
    const struct {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"Zoom In", [this] { control<QAction>(QStringLiteral("zoomInAction"))->trigger(); }},
        {"Shift+wheel", [&] { wheel(-120, Qt::ShiftModifier); }},
        // A pan holds the canvas under the pointer, but not past the canvas's
        // edge: there the pointer goes on over other pixels.
        {"a middle-button pan stopped at the left edge",
         [&] {
             magnifier()->centreOn({0, 128});
             drag(viewport, {pointer, pointer + QPoint(30, 0), pointer + QPoint(60, 0)}, Qt::MiddleButton);
             pointer += QPoint(60, 0);
         }},
        {"Fit", [this] { control<QAction>(QStringLiteral("fitAction"))->trigger(); }},
    };
    for (const auto& [change, make] : changes) {
        const QPoint before = magnifier()->view().pixelAt(pointer);
        make();
        const QPoint under = magnifier()->view().pixelAt(pointer);
        ASSERT_NE(under, before) << change;
        EXPECT_EQ(state().view.canvasPointer, std::optional(under)) << change;
        EXPECT_TRUE(labelText(controls::readout).startsWith(
            QStringLiteral("X: ") + numberText(under.x()) + QStringLiteral("\nY: ") + numberText(under.y())))
            << change << ": " << labelText(controls::readout).toStdString();
    }
    EXPECT_EQ(state().document.history.stepCount(), 0u);
}

// Zoomed or scrolled under a pointer held still, the stroke goes on from the
// pixel now under the pointer, with no line across what it never went over.
TEST_F(MagnifierTest, AZoomInTheMiddleOfAStrokePaintsNoLineThePointerNeverDrew)
{
    magnifier()->centreOn({128, 128});
    QWidget* viewport = magnifier()->viewport();
    const QPoint pointer(40, 30);
    const QPoint pressed = magnifier()->view().pixelAt(pointer);
    send(viewport, QEvent::MouseButtonPress, pointer, Qt::LeftButton, Qt::LeftButton);
    control<QAction>(QStringLiteral("fitAction"))->trigger();
    const QPoint under = magnifier()->view().pixelAt(pointer);
    ASSERT_GT((under - pressed).manhattanLength(), 4);
    send(viewport, QEvent::MouseButtonRelease, pointer, Qt::LeftButton, Qt::NoButton);
    const std::set<Colour> painted = canvasColours();
    EXPECT_EQ(painted.size(), 2u);
    int count = 0;
    for (int y = 0; y < canvasSize; ++y)
        for (int x = 0; x < canvasSize; ++x)
            count += canvasPixel(x, y) != classicWhite;
    EXPECT_LE(count, 2) << "the pixel pressed, and the one under the pointer after the zoom";
    EXPECT_EQ(state().document.history.stepCount(), 1u);
}

TEST_F(MagnifierTest, TheMiddleButtonOnTheCanvasCentresItAndZoomAndGridAreRemembered)
{
    press(controls::canvas, QPoint(200, 150), Qt::MiddleButton);
    const QRect shown = magnifier()->shownPixels();
    EXPECT_LE(std::abs(shown.center().x() - 200), 1);
    EXPECT_LE(std::abs(shown.center().y() - 150), 1);
    EXPECT_EQ(canvasColours(), std::set<Colour> { classicWhite }) << "the middle button paints nothing";

    // Nor is it any tool's click: it takes no circle's centre, and stamps no
    // pending text.
    click(controls::circleButton);
    clickCanvas(60, 60, Qt::MiddleButton);
    EXPECT_FALSE(state().tool.firstPoint);
    click(controls::textButton);
    clickCanvas(20, 20);
    ASSERT_TRUE(state().tool.text.pending);
    clickCanvas(100, 100, Qt::MiddleButton);
    EXPECT_TRUE(state().tool.text.pending);
    EXPECT_EQ(canvasColours(), std::set<Colour> { classicWhite });

    control<QAction>(QStringLiteral("zoomInAction"))->trigger();
    control<QAction>(QStringLiteral("pixelGridAction"))->setChecked(false);
    window = std::make_unique<MainWindow>(dialogs);
    ASSERT_TRUE(window->start(QString()));
    EXPECT_EQ(magnifier()->view().zoom, 12);
    EXPECT_FALSE(magnifier()->gridShown());
    EXPECT_FALSE(control<QAction>(QStringLiteral("pixelGridAction"))->isChecked());
}

// The dock's place is the user's to choose: the window's first appearance
// writes nothing (it would hold the window up), a closed magnifier stays
// closed at the next start.
TEST_F(MagnifierTest, AStartWritesNoLayoutAndAClosedMagnifierStaysClosed)
{
    EXPECT_FALSE(QSettings().contains(QStringLiteral("window/state")));
    EXPECT_FALSE(QSettings().contains(QStringLiteral("magnifier/shown")));
    closeMagnifier();
    window = std::make_unique<MainWindow>(dialogs);
    ASSERT_TRUE(window->start(QString()));
    EXPECT_FALSE(control<QDockWidget>(QStringLiteral("magnifierDock"))->isVisible());
    EXPECT_FALSE(control<QAction>(QStringLiteral("magnifierAction"))->isChecked());
}

// Floated, moved and left so when the window closes, the magnifier opens
// floated where it was at the next start: the window's closing hides it
// first, which is no choice of the user's.
TEST_F(MagnifierTest, AMagnifierFloatedWhenTheWindowClosesOpensFloatedWhereItWas)
{
    auto* dock = control<QDockWidget>(QStringLiteral("magnifierDock"));
    dock->setFloating(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dock));
    const QRect placed(QPoint(700, 420), QSize(300, 200));
    dock->setGeometry(placed);
    QApplication::processEvents();
    window->close();
    ASSERT_FALSE(window->isVisible());

    window = std::make_unique<MainWindow>(dialogs);
    ASSERT_TRUE(window->start(QString()));
    dock = control<QDockWidget>(QStringLiteral("magnifierDock"));
    EXPECT_TRUE(dock->isVisible());
    EXPECT_TRUE(dock->isFloating());
    EXPECT_EQ(dock->geometry(), placed);
    EXPECT_TRUE(control<QAction>(QStringLiteral("magnifierAction"))->isChecked());
}

// Closed, the magnifier takes its room along: the window shrinks to the form.
// Shown again, it has the room it first opened with.
TEST_F(MagnifierTest, ClosingItTakesItsRoomAlongAndShowingItBringsItBack)
{
    QApplication::processEvents();
    const QSize opened = window->size();
    auto* shown = control<QAction>(QStringLiteral("magnifierAction"));
    shown->trigger();
    QApplication::processEvents();
    EXPECT_EQ(window->width(), window->centralWidget()->width());
    shown->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(control<QDockWidget>(QStringLiteral("magnifierDock"))->isVisible());
    EXPECT_EQ(window->size(), opened);
}

} // namespace

namespace {

// A pending line follows the pointer in the magnifier as on the form's
// canvas, drawn over the canvas and never into it.
TEST_F(MagnifierTest, ShowsThePendingShapeAsTheFormsCanvasDoes)
{
    control<QAction>(QStringLiteral("pixelGridAction"))->setChecked(false);
    pick(116);
    click(controls::lineButton);
    QWidget* view = magnifier()->viewport();
    send(view, QEvent::MouseButtonPress, inMagnifier({2, 2}), Qt::LeftButton, Qt::LeftButton);
    send(view, QEvent::MouseButtonRelease, inMagnifier({2, 2}), Qt::LeftButton, Qt::NoButton);
    send(view, QEvent::MouseMove, inMagnifier({20, 2}), Qt::NoButton, Qt::NoButton);
    QApplication::processEvents();

    const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (const int x : {3, 10, 20})
        EXPECT_EQ(fromRgb(shown.pixel(inMagnifier({x, 2}))), entry(116)) << x;
    EXPECT_EQ(fromRgb(shown.pixel(inMagnifier({21, 2}))), classicWhite);
    // Only the first click's own pixel is on the canvas.
    EXPECT_EQ(canvasPixel(10, 2), classicWhite);
}

} // namespace

namespace {

// Where a canvas pixel is in the form's canvas or in the magnifier, which
// show the same handlers' work.
class MagnifierAndCanvasTest : public MagnifierTest {
protected:
    void SetUp() override
    {
        MagnifierTest::SetUp();
        control<QAction>(QStringLiteral("pixelGridAction"))->setChecked(false);
        // Escape is the window's key: it reaches it only while it is active.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        ASSERT_TRUE(magnifier()->shownPixels().contains(QRect(0, 0, 32, 32)));
    }

    QWidget* view(bool throughMagnifier)
    {
        return throughMagnifier ? magnifier()->viewport() : control(controls::canvas);
    }
    QPoint at(bool throughMagnifier, QPoint pixel)
    {
        return throughMagnifier ? inMagnifier(pixel) : pixel * state().view.scale;
    }
    QRect squareOf(bool throughMagnifier, QPoint pixel)
    {
        const int scale = state().view.scale;
        return throughMagnifier ? magnifier()->view().squareOf(pixel) : QRect(pixel * scale, QSize(scale, scale));
    }
};

// Fill, Pick (the tool, and Alt or Ctrl with another tool) and Escape giving
// up a pending shape, clicked in either view, leave the same canvas, colours
// and history. The scene: a black box whose corner pixel is white, so that
// its inside meets the outside only across a corner; and a grey no palette
// entry has (its nearest entry is 101010).
TEST_F(MagnifierAndCanvasTest, FillPickAndEscapeDoAsOnTheFormsCanvas)
{
    constexpr Colour grey = 0x0F0F0F;
    const auto drawScene = [this] {
        Surface& canvas = state().document.canvas;
        canvas.clear();
        for (int i = 2; i <= 12; ++i)
            for (const QPoint edge : {QPoint(i, 2), QPoint(i, 12), QPoint(2, i), QPoint(12, i)})
                canvas.setPixel(edge.x(), edge.y(), classicBlack);
        canvas.setPixel(12, 12, classicWhite);
        canvas.setPixel(20, 4, grey);
        state().document.history.restart();
        state().tool.firstPoint.reset();
        window->refresh();
    };
    const struct {
        const char* name;
        QString tool;
        QPoint at;
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        bool thenEscape; // after a move away, with the shape pending
        Colour primary;
        Colour secondary;
        QString step;
        QPoint probe; // a canvas pixel and the colour it ends with
        Colour probed;
    } cases[] = {
        {"Fill, 4-connected: the inside only", QStringLiteral("tool-fill"), {5, 5}, Qt::LeftButton,
         Qt::NoModifier, false, entry(116), entry(118), QStringLiteral("Fill"), {11, 11}, entry(116)},
        {"Fill with Shift, 8-connected: out across the corner", QStringLiteral("tool-fill"), {5, 5},
         Qt::RightButton, Qt::ShiftModifier, false, entry(116), entry(118), QStringLiteral("Fill"), {30, 30},
         entry(118)},
        {"Pick, left", QStringLiteral("tool-pick"), {2, 5}, Qt::LeftButton, Qt::NoModifier, false, classicBlack,
         entry(118), QString(), {2, 5}, classicBlack},
        {"Pick, right, a colour outside the palette", QStringLiteral("tool-pick"), {20, 4}, Qt::RightButton,
         Qt::NoModifier, false, entry(116), 0x101010, QString(), {20, 4}, grey},
        {"Alt with Draw picks and paints nothing", QStringLiteral("tool-draw"), {20, 4}, Qt::LeftButton,
         Qt::AltModifier, false, 0x101010, entry(118), QString(), {20, 4}, grey},
        {"Ctrl with Line picks and leaves no first point", QStringLiteral("tool-line"), {12, 5}, Qt::RightButton,
         Qt::ControlModifier, false, entry(116), classicBlack, QString(), {12, 5}, classicBlack},
        {"Escape gives up a Line and its first pixel", QStringLiteral("tool-line"), {20, 20}, Qt::LeftButton,
         Qt::NoModifier, true, entry(116), entry(118), QString(), {20, 20}, classicWhite},
        {"Escape gives up a Fill Box", QStringLiteral("tool-box-fill"), {20, 20}, Qt::RightButton,
         Qt::NoModifier, true, entry(116), entry(118), QString(), {20, 20}, classicWhite},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        control<QAction>(c.tool)->trigger();
        QImage painted[2];
        QString steps[2];
        for (const bool throughMagnifier : {false, true}) {
            SCOPED_TRACE(throughMagnifier ? "in the magnifier" : "on the form's canvas");
            drawScene();
            const QImage scene = state().document.canvas.drawnImage().copy();
            pick(116);
            pick(118, Qt::RightButton);
            QWidget* target = view(throughMagnifier);
            send(target, QEvent::MouseButtonPress, at(throughMagnifier, c.at), c.button, c.button, c.modifiers);
            send(target, QEvent::MouseButtonRelease, at(throughMagnifier, c.at), c.button, Qt::NoButton,
                c.modifiers);
            if (c.thenEscape) {
                send(target, QEvent::MouseMove, at(throughMagnifier, c.at + QPoint(6, 3)), Qt::NoButton,
                    Qt::NoButton);
                ASSERT_TRUE(state().tool.firstPoint.has_value());
                QTest::keyClick(throughMagnifier ? static_cast<QWidget*>(magnifier()) : window.get(),
                    Qt::Key_Escape);
                EXPECT_TRUE(state().document.canvas.drawnImage() == scene) << "the canvas changed";
            }
            EXPECT_FALSE(state().tool.firstPoint.has_value());
            EXPECT_EQ(state().tool.primaryColour, c.primary);
            EXPECT_EQ(state().tool.secondaryColour, c.secondary);
            EXPECT_EQ(canvasPixel(c.probe.x(), c.probe.y()), c.probed);
            painted[throughMagnifier] = state().document.canvas.drawnImage().copy();
            steps[throughMagnifier] = state().document.history.undoName();
            EXPECT_EQ(state().document.history.stepCount(), c.step.isEmpty() ? 0u : 1u);
        }
        EXPECT_TRUE(painted[1] == painted[0]) << "the canvases differ";
        EXPECT_EQ(steps[1].toStdString(), steps[0].toStdString());
        EXPECT_EQ(steps[0].toStdString(), c.step.toStdString());
    }
}

// A brush wider than a pixel shows its outline under the pointer in the
// magnifier as on the form's canvas: each view pixel along the edge of the
// brush's squares in the inverse of the pixel under it, drawn over the canvas
// and never into it; it follows the pointer and goes when the pointer leaves.
TEST_F(MagnifierAndCanvasTest, TheBrushsOutlineFollowsThePointerInItAsOnTheFormsCanvas)
{
    click(controls::drawButton);
    control<QAction>(QStringLiteral("brushSize3"))->trigger();
    control<QAction>(QStringLiteral("brushSquare"))->trigger();
    // Away from the edges of the magnified area, which the form's canvas outlines.
    const QPoint pointer = magnifier()->shownPixels().center();
    for (const bool throughMagnifier : {true, false}) {
        SCOPED_TRACE(throughMagnifier ? "in the magnifier" : "on the form's canvas");
        QWidget* target = view(throughMagnifier);
        // The view pixels that show black in the canvas pixels around `brushAt`
        // and that should: the edge of the brush's 3 x 3 squares.
        const auto wrongPixels = [&](QPoint around, std::optional<QPoint> brushAt) {
            QApplication::processEvents();
            const QImage shown = target->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QRect brush = brushAt ? squareOf(throughMagnifier, *brushAt - QPoint(1, 1))
                                              .united(squareOf(throughMagnifier, *brushAt + QPoint(1, 1)))
                                        : QRect();
            int wrong = 0;
            for (int dy = -3; dy <= 3; ++dy) {
                for (int dx = -3; dx <= 3; ++dx) {
                    const QRect square = squareOf(throughMagnifier, around + QPoint(dx, dy));
                    for (int y = square.top(); y <= square.bottom(); ++y) {
                        for (int x = square.left(); x <= square.right(); ++x) {
                            const bool edge = brush.contains(x, y)
                                && (x == brush.left() || x == brush.right() || y == brush.top()
                                    || y == brush.bottom());
                            if (fromRgb(shown.pixel(x, y)) != (edge ? classicBlack : classicWhite))
                                ++wrong;
                        }
                    }
                }
            }
            return wrong;
        };
        send(target, QEvent::MouseMove, at(throughMagnifier, pointer), Qt::NoButton, Qt::NoButton);
        EXPECT_EQ(wrongPixels(pointer, pointer), 0);
        const QPoint next = pointer + QPoint(6, 2);
        send(target, QEvent::MouseMove, at(throughMagnifier, next), Qt::NoButton, Qt::NoButton);
        EXPECT_EQ(wrongPixels(next, next), 0);
        EXPECT_EQ(wrongPixels(pointer, std::nullopt), 0) << "the outline stays where the pointer was";
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(target, &leave);
        EXPECT_EQ(wrongPixels(next, std::nullopt), 0) << "the outline stays after the pointer left";
    }
    EXPECT_EQ(canvasColours(), std::set<Colour> {classicWhite});
    EXPECT_EQ(state().document.history.stepCount(), 0u);
    EXPECT_FALSE(window->isWindowModified());
}

// The pixel grid lines up a pending shape and a floating picture as it lines
// up the canvas: it goes over their pixels as over the canvas's, and under
// the selection's outline, which it never hides.
TEST_F(MagnifierAndCanvasTest, TheGridCoversThePendingShapeAndTheFloatingPictureButNotTheirOutline)
{
    control<QAction>(QStringLiteral("pixelGridAction"))->setChecked(true);
    QWidget* target = magnifier()->viewport();
    const auto shown = [&](QPoint viewPixel) {
        QApplication::processEvents();
        return fromRgb(target->grab().toImage().pixel(viewPixel));
    };
    const auto gridCorner = [&](QPoint pixel) { return magnifier()->view().squareOf(pixel).topLeft(); };

    pick(116);
    click(controls::lineButton);
    send(target, QEvent::MouseButtonPress, inMagnifier({2, 2}), Qt::LeftButton, Qt::LeftButton);
    send(target, QEvent::MouseButtonRelease, inMagnifier({2, 2}), Qt::LeftButton, Qt::NoButton);
    send(target, QEvent::MouseMove, inMagnifier({20, 2}), Qt::NoButton, Qt::NoButton);
    for (const int x : {3, 10, 20}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(shown(inMagnifier({x, 2})), entry(116));
        EXPECT_EQ(shown(gridCorner({x, 2})), gridLineColour(entry(116)));
    }
    EXPECT_EQ(shown(gridCorner({21, 2})), gridLineColour(classicWhite));
    QTest::keyClick(window.get(), Qt::Key_Escape);
    ASSERT_FALSE(state().tool.firstPoint);

    QImage logo(4, 3, QImage::Format_RGB32);
    logo.fill(toRgb(entry(116)));
    QGuiApplication::clipboard()->setImage(logo);
    QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(floatingArea(state()), QRect(0, 0, 4, 3));
    EXPECT_EQ(shown(inMagnifier({1, 1})), entry(116));
    EXPECT_EQ(shown(gridCorner({1, 1})), gridLineColour(entry(116)));
    // The outline runs along the inside of the edge pixels, in black and white.
    for (const QPoint edge : {gridCorner({0, 1}), gridCorner({1, 0}) + QPoint(3, 0)}) {
        const Colour outline = shown(edge);
        EXPECT_TRUE(outline == classicBlack || outline == classicWhite) << edge.x() << "," << edge.y();
    }
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_EQ(canvasColours(), std::set<Colour> {classicWhite});
    EXPECT_EQ(state().document.history.stepCount(), 0u);
    QGuiApplication::clipboard()->clear();
}

// A pending text shows in the magnifier as its stamp will paint it, as it
// does on the form's canvas.
TEST_F(MagnifierAndCanvasTest, ThePendingTextShowsAsItsStampWillPaintIt)
{
    click(controls::textButton);
    QWidget* view = magnifier()->viewport();
    send(view, QEvent::MouseButtonPress, inMagnifier({6, 4}), Qt::LeftButton, Qt::LeftButton);
    send(view, QEvent::MouseButtonRelease, inMagnifier({6, 4}), Qt::LeftButton, Qt::NoButton);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Hi"));
    QApplication::processEvents();
    const QImage shown = view->grab().toImage();
    QImage previewed(32, 24, QImage::Format_RGB32);
    for (int y = 0; y < previewed.height(); ++y)
        for (int x = 0; x < previewed.width(); ++x)
            previewed.setPixel(x, y, shown.pixel(inMagnifier({x, y})));
    QImage blank(previewed.size(), QImage::Format_RGB32);
    blank.fill(Qt::white);
    EXPECT_NE(previewed, blank) << "the text shows before it is stamped";
    EXPECT_EQ(canvasColours(), std::set<Colour> {classicWhite});

    send(view, QEvent::MouseButtonPress, inMagnifier({30, 20}), Qt::LeftButton, Qt::LeftButton);
    send(view, QEvent::MouseButtonRelease, inMagnifier({30, 20}), Qt::LeftButton, Qt::NoButton);
    ASSERT_NE(canvasColours(), std::set<Colour> {classicWhite});
    EXPECT_EQ(state().document.canvas.drawnImage().copy(previewed.rect()), previewed);
}

// + and - zoom it wherever the keys go in the window, most often the tool's
// button just clicked.
TEST_F(MagnifierAndCanvasTest, PlusAndMinusZoomItWhereverTheKeysGo)
{
    click(controls::drawButton);
    ASSERT_EQ(QApplication::focusWidget(), control(controls::drawButton));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus);
    EXPECT_EQ(magnifier()->view().zoom, 12);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Minus);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Minus);
    EXPECT_EQ(magnifier()->view().zoom, 6);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Equal);
    EXPECT_EQ(magnifier()->view().zoom, 8);
}

// Space held with the pointer over the magnifier pans it, though the keys go
// to the tool's button just clicked, which Space then leaves unpressed; in the
// Text box, Space is a space.
TEST_F(MagnifierAndCanvasTest, SpaceHeldOverItPansWhereverTheKeysGoButTheTextBox)
{
    auto* dock = control<QDockWidget>(QStringLiteral("magnifierDock"));
    auto* button = control<QPushButton>(controls::drawButton);
    int pressed = 0;
    QObject::connect(button, &QPushButton::pressed, [&pressed] { ++pressed; });
    QWidget* view = magnifier()->viewport();
    for (const bool floated : {false, true}) {
        SCOPED_TRACE(floated ? "floated" : "docked");
        dock->setFloating(floated);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dock));
        magnifier()->centreOn({128, 128});
        click(controls::drawButton);
        // The keys go to the main window's button just clicked, the magnifier
        // floated or not. With no window manager to activate the window
        // clicked, the offscreen platform is told so.
        QApplication::setActiveWindow(window.get());
        button->setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), button);
        pressed = 0;
        QEnterEvent enter(QPointF(100, 100), QPointF(100, 100), view->mapToGlobal(QPointF(100, 100)));
        QApplication::sendEvent(view, &enter);

        const QPoint scroll = magnifier()->view().scroll;
        const QImage canvas = state().document.canvas.drawnImage().copy();
        const std::size_t steps = state().document.history.stepCount();
        QTest::keyPress(button, Qt::Key_Space);
        drag(view, {QPoint(100, 100), QPoint(80, 90), QPoint(60, 70)});
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Space);
        EXPECT_EQ(magnifier()->view().scroll, scroll + QPoint(40, 30));
        EXPECT_EQ(pressed, 0);
        EXPECT_EQ(state().document.canvas.drawnImage(), canvas);
        EXPECT_EQ(state().document.history.stepCount(), steps);
        // Space let go before the button: the drag pans on to its end.
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Space);
        send(view, QEvent::MouseButtonPress, QPoint(100, 100), Qt::LeftButton, Qt::LeftButton);
        send(view, QEvent::MouseMove, QPoint(90, 100), Qt::NoButton, Qt::LeftButton);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Space);
        send(view, QEvent::MouseMove, QPoint(70, 100), Qt::NoButton, Qt::LeftButton);
        send(view, QEvent::MouseButtonRelease, QPoint(70, 100), Qt::LeftButton, Qt::NoButton);
        EXPECT_EQ(magnifier()->view().scroll, scroll + QPoint(70, 30));
        EXPECT_EQ(state().document.canvas.drawnImage(), canvas);
        // Released, the left button paints again.
        drag(view, {QPoint(100, 100), QPoint(120, 100)});
        EXPECT_EQ(state().document.history.stepCount(), steps + 1);
    }

    dock->setFloating(false);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    click(controls::textButton);
    send(view, QEvent::MouseButtonPress, QPoint(100, 100), Qt::LeftButton, Qt::LeftButton);
    send(view, QEvent::MouseButtonRelease, QPoint(100, 100), Qt::LeftButton, Qt::NoButton);
    auto* entry = control<QPlainTextEdit>(controls::textEntry);
    ASSERT_TRUE(entry->hasFocus());
    QTest::keyClicks(entry, QStringLiteral("A B"));
    EXPECT_EQ(entry->toPlainText(), QStringLiteral("A B"));
}

} // namespace
