// The magnifier as the screen shows it, in the screen's own pixels. CTest runs
// this file again at display scales of 1.25 and 1.5, as a desktop scaled by a
// fraction has, and of 2: every canvas pixel must be a square of whole screen
// pixels, all of one size, at every zoom step, and a click must land on the
// pixel drawn under it.

#include "core/surface.h"
#include "test_colours.h"
#include "ui/magnifier.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>
#include <QWheelEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

class MagnifierScreenPixelsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                canvas.setPixel(x, y, ownColour(x, y));
        // An odd size, so that the last squares are cut at either edge.
        magnifier.resize(601, 401);
        magnifier.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&magnifier));
        QObject::connect(&magnifier, &Magnifier::buttonDown,
                         [this](int, double x, double y, Qt::KeyboardModifiers) { pressed = QPoint(int(x), int(y)); });
    }

    // The canvas pixel a left click at a point of the viewport presses. Not
    // (0, 0), which QTest takes for the widget's centre.
    std::optional<QPoint> clickedPixel(QPoint at)
    {
        pressed.reset();
        QTest::mousePress(magnifier.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(magnifier.viewport(), Qt::LeftButton, {}, at);
        return pressed;
    }

    // The viewport as the screen shows it: the grab is made at the screen's
    // pixel ratio, one image pixel per screen pixel.
    QImage screen() { return magnifier.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    Surface canvas {256, 256};
    Magnifier magnifier {canvas, nullptr};
    std::optional<QPoint> pressed;
};

TEST_F(MagnifierScreenPixelsTest, EveryCanvasPixelIsASquareOfWholeScreenPixelsAtEveryStep)
{
    const double ratio = magnifier.devicePixelRatioF();
    for (const int zoom : MagnifiedView::zoomSteps) {
        SCOPED_TRACE(testing::Message() << "ratio " << ratio << " zoom " << zoom);
        magnifier.setZoom(zoom);
        // Off the squares' edges at every step.
        magnifier.centreOn({101, 77});
        const MagnifiedView& view = magnifier.view();
        ASSERT_EQ(view.pixelRatio, ratio);

        magnifier.setGridShown(false);
        QImage shot = screen();
        ASSERT_EQ(shot.size(), (QSizeF(magnifier.viewport()->size()) * ratio).toSize());
        int wrong = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                const QPoint pixel = view.pixelAt(QPointF(x + 0.5, y + 0.5));
                const bool onCanvas = QRect(0, 0, 256, 256).contains(pixel);
                if (onCanvas && fromRgb(shot.pixel(x, y)) != ownColour(pixel.x(), pixel.y()))
                    ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0) << "screen pixels not of the canvas pixel whose square they are in";

        if (zoom < MagnifiedView::gridFromZoom)
            continue;
        // The grid is one screen pixel along the top and left of each
        // square; the rest of the square keeps the pixel's colour.
        magnifier.setGridShown(true);
        shot = screen();
        int gridWrong = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                const QPoint pixel = view.pixelAt(QPointF(x + 0.5, y + 0.5));
                if (!QRect(1, 1, 255, 255).contains(pixel))
                    continue;
                const QPoint corner = view.squareOf(pixel).topLeft();
                const bool onLine = x == corner.x() || y == corner.y();
                const bool pixelColour = fromRgb(shot.pixel(x, y)) == ownColour(pixel.x(), pixel.y());
                if (onLine == pixelColour)
                    ++gridWrong;
            }
        }
        EXPECT_EQ(gridWrong, 0) << "screen pixels off the grid's lines, or not its own colour on them";
    }
}

TEST_F(MagnifierScreenPixelsTest, AClickLandsOnThePixelDrawnUnderIt)
{
    const double ratio = magnifier.devicePixelRatioF();
    for (const int zoom : {1, 3, 8, 12}) {
        magnifier.setZoom(zoom);
        magnifier.centreOn({101, 77});
        magnifier.setGridShown(false);
        const QImage shot = screen();
        for (const QPoint at : {QPoint(1, 1), QPoint(60, 40), QPoint(166, 125), QPoint(301, 222)}) {
            SCOPED_TRACE(testing::Message() << "ratio " << ratio << " zoom " << zoom << " at " << at.x() << ","
                                            << at.y());
            const std::optional<QPoint> clicked = clickedPixel(at);
            ASSERT_TRUE(clicked);
            // At 1x the canvas may not fill the view.
            if (!QRect(0, 0, 256, 256).contains(*clicked))
                continue;
            // The screen pixel under the pointer's point, and the colour the
            // view drew there, which names its canvas pixel.
            const QPoint screenPixel(static_cast<int>(std::floor(at.x() * ratio)),
                                     static_cast<int>(std::floor(at.y() * ratio)));
            const Colour drawn = fromRgb(shot.pixel(screenPixel));
            EXPECT_EQ(drawn, ownColour(clicked->x(), clicked->y()))
                << "clicked " << clicked->x() << "," << clicked->y();
        }
    }
}

// The wheel zooms about the pointer and a middle-button drag pans by as far
// as the pointer went, in whatever pixels the screen has.
TEST_F(MagnifierScreenPixelsTest, TheWheelKeepsThePixelUnderThePointerAndAPanFollowsIt)
{
    QWidget* viewport = magnifier.viewport();
    magnifier.setZoom(3);
    magnifier.centreOn({128, 128});
    const QPoint pointer(211, 97);
    const std::optional<QPoint> under = clickedPixel(pointer);
    ASSERT_TRUE(under);
    for (const int delta : {120, 120, 120, -120, 120, 120, -120, -120, -120, -120}) {
        QWheelEvent event(QPointF(pointer), viewport->mapToGlobal(QPointF(pointer)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &event);
        EXPECT_EQ(clickedPixel(pointer), under) << "zoom " << magnifier.view().zoom;
    }

    // Forty points to the left at 8x is five pixels, at every scale.
    magnifier.setZoom(8);
    const std::optional<QPoint> before = clickedPixel(pointer);
    ASSERT_TRUE(before);
    QTest::mousePress(viewport, Qt::MiddleButton, {}, pointer);
    QMouseEvent move(QEvent::MouseMove, QPointF(pointer - QPoint(40, 0)), viewport->mapToGlobal(QPointF(pointer)),
                     Qt::NoButton, Qt::MiddleButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QTest::mouseRelease(viewport, Qt::MiddleButton, {}, pointer - QPoint(40, 0));
    EXPECT_EQ(clickedPixel(pointer), *before + QPoint(5, 0));
}

// Moved to a screen of another pixel ratio (CTest runs this with one of each
// side by side), the view takes the new ratio and keeps the pixel at its centre.
TEST_F(MagnifierScreenPixelsTest, OnAScreenOfAnotherRatioTheCentreStays)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    const auto other = std::find_if(screens.begin(), screens.end(), [this](const QScreen* screen) {
        return screen->devicePixelRatio() != magnifier.devicePixelRatioF();
    });
    if (other == screens.end())
        GTEST_SKIP() << "no screen of another pixel ratio";
    magnifier.setZoom(3);
    const QPoint centre(101, 77);
    magnifier.centreOn(centre);
    magnifier.windowHandle()->setScreen(*other);
    magnifier.move((*other)->geometry().topLeft() + QPoint(50, 50));
    ASSERT_TRUE(QTest::qWaitFor([&] { return magnifier.view().pixelRatio == (*other)->devicePixelRatio(); }, 5000));
    const MagnifiedView& view = magnifier.view();
    EXPECT_EQ(view.square(), view.squareAt(3));
    const QSize onScreen = (QSizeF(magnifier.viewport()->size()) * view.pixelRatio).toSize();
    const QPoint shownCentre = view.pixelAt(QPointF(onScreen.width() / 2.0, onScreen.height() / 2.0));
    EXPECT_LE((shownCentre - centre).manhattanLength(), 1) << shownCentre.x() << "," << shownCentre.y();
}

} // namespace
