#include "painting_fixture.h"
#include "ui/magnifier.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>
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

    static void send(
        QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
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

TEST_F(MagnifierTest, TheMiddleButtonOnTheCanvasCentresItAndZoomAndGridAreRemembered)
{
    press(controls::canvas, QPoint(200, 150), Qt::MiddleButton);
    const QRect shown = magnifier()->shownPixels();
    EXPECT_LE(std::abs(shown.center().x() - 200), 1);
    EXPECT_LE(std::abs(shown.center().y() - 150), 1);
    EXPECT_EQ(canvasColours(), std::set<Colour> { classicWhite }) << "the middle button paints nothing";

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
