#include "e2e_fixture.h"
#include "texture_files.h"

#include <QFile>
#include <optional>

namespace {

constexpr QRgb magnifierGridOverWhite = 0x7F7F7F;
constexpr int magnifierFirstZoom = 8;

} // namespace

// The magnifier as a painter uses it: docked beside the form, at 8x with its
// grid, on a white canvas.
class MagnifierEndToEnd : public EndToEnd {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(startEditor({}, true)); }

    // Where canvas pixel (0, 0)'s square starts on the screen: the first
    // grid corner right of the form, found in a screenshot.
    std::optional<QPoint> magnifierOrigin()
    {
        const QImage shot = display.screenshot();
        const auto grid = [&](int x, int y) {
            return shot.valid(x, y) && (shot.pixel(x, y) & 0xFFFFFF) == magnifierGridOverWhite;
        };
        const int right = editor->toScreen(QPoint(EditorProcess::formSize.width(), 0)).x();
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = right; x < shot.width(); ++x) {
                const int step = magnifierFirstZoom;
                if (grid(x, y) && grid(x + step, y) && grid(x, y + step) && grid(x + 1, y + step)
                    && !grid(x + 1, y + 1) && !grid(x - 1, y + 1))
                    return QPoint(x, y);
            }
        }
        return std::nullopt;
    }

    // The centre of a canvas pixel's square in the magnifier, on the form's
    // coordinates as the editor's input takes them.
    QPoint inMagnifier(QPoint origin, QPoint pixel, int zoom = magnifierFirstZoom) const
    {
        return origin + pixel * zoom + QPoint(zoom / 2, zoom / 2) - editor->formOrigin();
    }

    // The canvas's pixels inside `area` as the form shows them.
    QImage canvasPart(const QRect& area) { return editor->canvas().copy(area); }
};

TEST_F(MagnifierEndToEnd, AStrokeDraggedInTheMagnifierPaintsThePixelsUnderThePointerAsOneStep)
{
    std::optional<QPoint> origin;
    ASSERT_TRUE(waitUntil([&] { return (origin = magnifierOrigin()).has_value(); })) << keepScreenshot(QStringLiteral("grid"));

    editor->drag(inMagnifier(*origin, {3, 5}), inMagnifier(*origin, {12, 5}));
    // Inside the outline the form's canvas draws round what the magnifier shows.
    const QRect area(1, 1, 20, 20);
    QImage expected(256, 256, QImage::Format_RGB32);
    expected.fill(0xFFFFFFFF);
    for (int x = 3; x <= 12; ++x)
        expected.setPixel(x, 5, 0xFF000000);
    std::string difference;
    EXPECT_TRUE(waitUntil([&] {
        return (difference = texture::firstDifference(canvasPart(area), expected.copy(area))).empty();
    })) << difference << " " << keepScreenshot(QStringLiteral("stroke"));

    // One undo takes the whole stroke back.
    editor->focus(editor->window());
    editor->key(QStringLiteral("ctrl+z"));
    expected.fill(0xFFFFFFFF);
    EXPECT_TRUE(waitUntil([&] {
        return (difference = texture::firstDifference(canvasPart(area), expected.copy(area))).empty();
    })) << difference << " " << keepScreenshot(QStringLiteral("undone"));
}

TEST_F(MagnifierEndToEnd, AWheelStepMagnifiesAboutThePointer)
{
    std::optional<QPoint> origin;
    ASSERT_TRUE(waitUntil([&] { return (origin = magnifierOrigin()).has_value(); })) << keepScreenshot(QStringLiteral("grid"));
    const QPoint pixel(10, 12);
    const QPoint pointer = inMagnifier(*origin, pixel);
    editor->click(pointer); // paints the pixel black
    display.run(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("4")});

    // The pixel is still under the pointer, now a square of 12 screen pixels
    // (11 of its colour beside one of grid).
    const QPoint onScreen = editor->toScreen(pointer);
    int run = 0;
    EXPECT_TRUE(waitUntil([&] {
        const QImage shot = display.screenshot();
        if ((shot.pixel(onScreen) & 0xFFFFFF) != 0)
            return false;
        int left = onScreen.x(), right = onScreen.x();
        while ((shot.pixel(left - 1, onScreen.y()) & 0xFFFFFF) == 0)
            --left;
        while ((shot.pixel(right + 1, onScreen.y()) & 0xFFFFFF) == 0)
            ++right;
        run = right - left + 1;
        return run == 11;
    })) << "black run " << run << " " << keepScreenshot(QStringLiteral("zoomed"));
}

// Floated, and still floated when the editor exits, the magnifier is there,
// floated, at the next start. The window's closing hides a floated dock
// before the window itself, and that had been kept as the user closing it.
TEST_F(MagnifierEndToEnd, AMagnifierLeftFloatedIsThereAtTheNextStart)
{
    std::optional<QPoint> origin;
    ASSERT_TRUE(waitUntil([&] { return (origin = magnifierOrigin()).has_value(); }))
        << keepScreenshot(QStringLiteral("grid"));
    // A double click on the dock's title bar, just above the view, floats it.
    const QPoint title = *origin + QPoint(60, -8);
    display.run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(title.x()),
                                            QString::number(title.y()), QStringLiteral("click"),
                                            QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("1")});
    ASSERT_TRUE(editor->waitForWindow(QStringLiteral("^Magnifier$"))) << keepScreenshot(QStringLiteral("floated"));

    ASSERT_NO_FATAL_FAILURE(exitWithoutSaving());
    QFile kept(QDir(editor->settingsFolder()).filePath(QStringLiteral("Pelmora/Pelmora Lite.conf")));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    const QByteArray settings = kept.readAll();
    EXPECT_TRUE(settings.contains("shown=true")) << settings.toStdString();

    ASSERT_NO_FATAL_FAILURE(startEditor({}, false, settings));
    EXPECT_TRUE(editor->waitForWindow(QStringLiteral("^Magnifier$"))) << keepScreenshot(QStringLiteral("restarted"));
}
