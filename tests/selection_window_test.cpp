/*
 * Tests the selection tool and pasting through the shown window, checking both the form's canvas
 * and the magnifier. The fixture fills the whole canvas red and commits that as one history step.
 * Each test then drives the window with key clicks and mouse events and reads colours back by
 * grabbing each view's pixels. A selection outline or a floating paste must show in the views,
 * while the document's canvas stays as it was until a paste is dropped.
 */
#include "painting_fixture.h"
#include "test_colours.h"
#include "tools/selection_tool.h"
#include "ui/magnifier.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QStatusBar>

namespace {

class SelectionWindowTest : public PaintingTest {
protected:
    void SetUp() override
    {
        PaintingTest::SetUp();
        // The clipboard is emptied here and again in TearDown, so a picture offered by one test
        // can never be pasted in another.
        QGuiApplication::clipboard()->clear();
        window->show();
        // Grabbing a widget's pixels needs the window to be exposed first.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        Surface& canvas = state().document.canvas;
        canvas.filledBox(0, 0, 255, 255, red);
        // This commit is the only step in the history, which is why the first test can expect a
        // step count of 1 after selecting and escaping.
        state().document.history.commit(QStringLiteral("Fill Box"));
        window->refresh();
    }
    void TearDown() override { QGuiApplication::clipboard()->clear(); }

    Magnifier* magnifier() { return control<Magnifier>(QStringLiteral("magnifier")); }

    // What each view shows of a canvas pixel: the form's canvas at 1x, and
    // the middle of the pixel's square in the magnifier.
    Colour onCanvas(QPoint pixel)
    {
        return fromRgb(control(controls::canvas)->grab().toImage().pixel(pixel));
    }
    Colour inMagnifier(QPoint pixel)
    {
        magnifier()->centreOn(pixel);
        const QImage shown = magnifier()->viewport()->grab().toImage();
        return fromRgb(shown.pixel(magnifier()->view().squareOf(pixel).center()));
    }
    Colour inMagnifierEdge(QPoint pixel)
    {
        magnifier()->centreOn(pixel);
        const QImage shown = magnifier()->viewport()->grab().toImage();
        // Samples three pixels below the top-left of the pixel's square, on its left edge, where
        // an outline drawn along a selection's border shows. The middle of the square, which
        // inMagnifier reads, keeps the canvas colour.
        return fromRgb(shown.pixel(magnifier()->view().squareOf(pixel).topLeft() + QPoint(0, 3)));
    }

    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(window.get(), static_cast<Qt::Key>(key), modifiers);
    }
};

TEST_F(SelectionWindowTest, TheSelectionIsOutlinedInBothViewsAndNeverInTheCanvas)
{
    key(Qt::Key_M);
    ASSERT_EQ(state().tool.drawTool, Tool::Select);
    // Dragged out on the form's canvas (at 1x a widget pixel is a canvas pixel).
    QWidget* canvasView = control(controls::canvas);
    // Press at (100,100) and release at (119,109) give a 20 by 10 area, because both end pixels
    // are inclusive: 119-100+1 = 20 and 109-100+1 = 10.
    for (const auto& [type, at, held] : {std::tuple {QEvent::MouseButtonPress, QPoint(100, 100), Qt::LeftButton},
                                         {QEvent::MouseMove, QPoint(119, 109), Qt::LeftButton},
                                         {QEvent::MouseButtonRelease, QPoint(119, 109), Qt::NoButton}}) {
        QMouseEvent event(type, QPointF(at), canvasView->mapToGlobal(QPointF(at)), Qt::LeftButton,
                          Qt::MouseButtons(held), Qt::NoModifier);
        QApplication::sendEvent(canvasView, &event);
    }
    EXPECT_EQ(state().tool.selection.area, QRect(100, 100, 20, 10));
    // The outline may be drawn in either black or white, so either colour counts.
    const auto isOutline = [](Colour colour) { return colour == classicBlack || colour == classicWhite; };
    EXPECT_TRUE(isOutline(onCanvas({100, 104})));
    EXPECT_TRUE(isOutline(onCanvas({119, 104})));
    // Column 110 is inside the selection and column 99 is just outside it; both stay red, so only
    // the border is outlined.
    EXPECT_EQ(onCanvas({110, 104}), red);
    EXPECT_EQ(onCanvas({99, 104}), red);
    EXPECT_TRUE(isOutline(inMagnifierEdge({100, 104})));
    EXPECT_EQ(inMagnifier({110, 104}), red);
    EXPECT_EQ(state().document.canvas.point(100, 104), red);

    // Shift+Right moves the area 8 pixels, from x 100 to 108, and keeps its size.
    key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(state().tool.selection.area, QRect(108, 100, 20, 10));
    key(Qt::Key_Escape);
    EXPECT_EQ(state().tool.selection.area, std::nullopt);
    EXPECT_EQ(onCanvas({108, 104}), red);
    // Neither selecting nor moving the selection added a history step.
    EXPECT_EQ(state().document.history.stepCount(), 1u);
}

TEST_F(SelectionWindowTest, CtrlVFloatsTheLogoArrowsMoveItAndEnterDropsIt)
{
    // A 3 by 2 transparent picture with black pixels at (1,0) and (2,1), offered on the clipboard
    // as PNG data.
    QImage logo(3, 2, QImage::Format_ARGB32);
    logo.fill(Qt::transparent);
    logo.setPixel(1, 0, qRgb(0, 0, 0));
    logo.setPixel(2, 1, qRgb(0, 0, 0));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    auto* offered = new QMimeData;
    offered->setData(QStringLiteral("image/png"), png);
    // The clipboard takes ownership of the mime data.
    QGuiApplication::clipboard()->setMimeData(offered);

    // At the top-left of what the magnifier shows, where the user looks.
    magnifier()->centreOn({128, 128});
    const QSize windowSize = window->size();
    key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(isFloating(state()));
    // The paste lands at the top-left of the magnifier's view rather than at the origin.
    EXPECT_EQ(floatingArea(state()).topLeft(), magnifier()->shownPixels().topLeft());
    EXPECT_NE(floatingArea(state()).topLeft(), QPoint(0, 0));
    EXPECT_FALSE(window->statusBar()->currentMessage().isEmpty());
    // The message has its place from the start: the window keeps its size.
    QApplication::processEvents();
    EXPECT_EQ(window->size(), windowSize);
    // Shown over the canvas, through its transparent pixels too; the canvas
    // itself is untouched.
    const QPoint at = floatingArea(state()).topLeft();
    // Offset (1,0) is one of the logo's black pixels; offset (0,1) is transparent in the logo and
    // shows the red canvas under it.
    EXPECT_EQ(inMagnifier(at + QPoint(1, 0)), classicBlack);
    EXPECT_EQ(inMagnifier(at + QPoint(0, 1)), red);
    EXPECT_EQ(state().document.canvas.point(at.x() + 1, at.y()), red);
    key(Qt::Key_Escape);
    EXPECT_FALSE(isFloating(state()));
    EXPECT_EQ(window->statusBar()->currentMessage(), QString()) << "the hint goes with the picture";

    closeMagnifier();
    key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(isFloating(state()));
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    key(Qt::Key_Down, Qt::ShiftModifier);
    // With the magnifier closed the paste starts at (0,0). Plain arrows move it 1 pixel and Shift
    // moves it 8, so it ends at (0+1+1, 0+8) = (2,8).
    EXPECT_EQ(floatingArea(state()), QRect(2, 8, 3, 2));

    EXPECT_FALSE(window->statusBar()->currentMessage().isEmpty());
    key(Qt::Key_Return);
    EXPECT_FALSE(isFloating(state()));
    EXPECT_EQ(window->statusBar()->currentMessage(), QString());
    const Surface& canvas = state().document.canvas;
    // After the drop only (3,8) and (4,9) are black: the logo's (1,0) and (2,1) shifted by (2,8).
    // Its transparent pixels leave the canvas red.
    for (int y = 0; y < canvasSize; ++y)
        for (int x = 0; x < canvasSize; ++x)
            ASSERT_EQ(canvas.point(x, y), QPoint(x, y) == QPoint(3, 8) || QPoint(x, y) == QPoint(4, 9)
                                              ? classicBlack : red) << x << "," << y;
    EXPECT_EQ(state().document.history.undoName(), QStringLiteral("Paste"));
}

} // namespace
