/*
 * Drives the editor with X input to check its painting tools: flood fill inside a box outline,
 * Alt-click colour picking, a line that follows the pointer until Escape cancels it, and a filled
 * box saved with Ctrl+S. The free helpers turn a palette chart index or a canvas point into form
 * coordinates. The fixture methods either press keys in the main window or send xdotool pointer
 * sequences. Each test builds its expected canvas independently and waits until the editor's
 * canvas matches it.
 */
#include "e2e_fixture.h"
#include "texture_files.h"

namespace {

constexpr QPoint toolsChartOrigin {408, 24};

QPoint toolsChartCell(int index)
{
    // The chart has 16 cells of 10 pixels per row, and the +5 aims at a cell's centre; index 116
    // gives column 4 and row 7, so the point is (408+45, 24+75) = (453, 99).
    return toolsChartOrigin + QPoint((index % 16) * 10 + 5, (index / 16) * 10 + 5);
}

QPoint toolsOnCanvas(int x, int y)
{
    return EditorProcess::canvasOrigin + QPoint(x, y);
}

QImage toolsWhiteCanvas()
{
    // 256 x 256 opaque white, the size every canvas comparison uses.
    QImage canvas(256, 256, QImage::Format_RGB32);
    canvas.fill(0xFFFFFFFF);
    return canvas;
}

} // namespace

class PaintingToolsEndToEnd : public EndToEnd {
protected:
    // A tool's key, pressed in the main window.
    void press(const QString& keys)
    {
        // Focusing first means the key goes to the main window rather than to whichever window
        // last had focus.
        editor->focus(editor->window());
        editor->key(keys);
    }

    // A click on the canvas with a key held, as xdotool gives it.
    void clickHolding(const QString& modifier, QPoint onForm)
    {
        const QPoint at = editor->toScreen(onForm);
        // A single xdotool call chains move, keydown, click and keyup, so the modifier is down
        // only around this click and is released afterwards.
        display.run(QStringLiteral("xdotool"),
                    {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                     QStringLiteral("keydown"), modifier, QStringLiteral("click"), QStringLiteral("1"),
                     QStringLiteral("keyup"), modifier});
    }

    // Moves the pointer without clicking, for previews that follow the pointer.
    void pointAt(QPoint onForm)
    {
        const QPoint at = editor->toScreen(onForm);
        display.run(QStringLiteral("xdotool"),
                    {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
    }
};

TEST_F(PaintingToolsEndToEnd, FFillsAClosedBoxsInsideAndNothingOutside)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    press(QStringLiteral("b"));
    editor->click(toolsOnCanvas(10, 10));
    editor->click(toolsOnCanvas(40, 30));
    // The colour comes from the test's own palette table, not from the editor.
    const QRgb red = texture::colourOfIndex(116);
    editor->click(toolsChartCell(116));
    press(QStringLiteral("f"));
    editor->click(toolsOnCanvas(20, 20));

    QImage expected = toolsWhiteCanvas();
    for (int y = 10; y <= 30; ++y)
        for (int x = 10; x <= 40; ++x)
            expected.setPixel(x, y, x == 10 || x == 40 || y == 10 || y == 30 ? 0xFF000000 : 0xFF000000 | red);
    // waitForCanvas yields an empty string once the canvas matches.
    ASSERT_EQ(waitForCanvas(expected), "") << keepScreenshot(QStringLiteral("filled"));
}

TEST_F(PaintingToolsEndToEnd, AltClickPicksTheColourADrawClickThenPaints)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    const QRgb red = texture::colourOfIndex(116);
    editor->click(toolsChartCell(116));
    press(QStringLiteral("d"));
    editor->click(toolsOnCanvas(50, 50));
    editor->click(toolsChartCell(31)); // white: the picked colour must replace it
    // Alt-click on the red pixel picks red, so the next draw click at (60, 70) must come out red,
    // not white.
    clickHolding(QStringLiteral("alt"), toolsOnCanvas(50, 50));
    editor->click(toolsOnCanvas(60, 70));

    QImage expected = toolsWhiteCanvas();
    expected.setPixel(50, 50, 0xFF000000 | red);
    expected.setPixel(60, 70, 0xFF000000 | red);
    ASSERT_EQ(waitForCanvas(expected), "") << keepScreenshot(QStringLiteral("picked"));
}

TEST_F(PaintingToolsEndToEnd, ALineFollowsThePointerAfterItsFirstClickAndEscapeTakesItAway)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    press(QStringLiteral("l"));
    editor->click(toolsOnCanvas(10, 20));
    // After only one click, moving the pointer must already show the line, from x 10 to 60
    // inclusive.
    pointAt(toolsOnCanvas(60, 20));
    QImage line = toolsWhiteCanvas();
    for (int x = 10; x <= 60; ++x)
        line.setPixel(x, 20, 0xFF000000);
    ASSERT_EQ(waitForCanvas(line), "") << keepScreenshot(QStringLiteral("following"));

    // Escape removes the unfinished line and leaves the canvas white.
    press(QStringLiteral("Escape"));
    ASSERT_EQ(waitForCanvas(toolsWhiteCanvas()), "") << keepScreenshot(QStringLiteral("escaped"));
    // Nothing changed: the caption carries no modified mark.
    EXPECT_TRUE(waitForCaption(QStringLiteral("Pelmora Lite"))) << keepScreenshot(QStringLiteral("caption"));
}

TEST_F(PaintingToolsEndToEnd, CtrlSWritesTheOpenedTextureInPlaceWithNoDialog)
{
    // A fixed seed, so the same bytes come back on every run.
    const QByteArray bytes = texture::randomBytes(5);
    const QString file = path(QStringLiteral("plane.0af"));
    ASSERT_TRUE(texture::write(file, bytes));
    ASSERT_NO_FATAL_FAILURE(startEditor({file}));
    ASSERT_EQ(waitForCanvas(texture::picture(bytes)), "") << keepScreenshot(QStringLiteral("opened"));

    // A filled box in black (index 0) from (10, 10) to (20, 30).
    press(QStringLiteral("shift+b"));
    editor->click(toolsOnCanvas(10, 10));
    editor->click(toolsOnCanvas(20, 30));
    QByteArray expected = bytes;
    // File bytes are not in canvas order, so each offset is mapped through placement() and set to
    // index 0 if it lands inside the box.
    for (int offset = 0; offset < 65536; ++offset) {
        const QPoint at = texture::placement(offset);
        if (at.x() >= 10 && at.x() <= 20 && at.y() >= 10 && at.y() <= 30)
            expected[offset] = 0;
    }
    QImage painted = texture::picture(bytes);
    for (int y = 10; y <= 30; ++y)
        for (int x = 10; x <= 20; ++x)
            painted.setPixel(x, y, 0xFF000000);
    ASSERT_EQ(waitForCanvas(painted), "") << keepScreenshot(QStringLiteral("painted"));

    press(QStringLiteral("ctrl+s"));
    // Polls the file itself until its bytes equal the expected ones.
    ASSERT_TRUE(waitUntil([&] { return texture::read(file) == expected; }))
        << keepScreenshot(QStringLiteral("saved"));
    EXPECT_TRUE(waitForCaption(QStringLiteral("Pelmora - plane.0af"))) << keepScreenshot(QStringLiteral("caption"));
    // Saving the opened file in place must not bring up a Save As dialog.
    EXPECT_FALSE(editor->findWindow(QStringLiteral("^Save As$"))) << keepScreenshot(QStringLiteral("dialog"));
}
