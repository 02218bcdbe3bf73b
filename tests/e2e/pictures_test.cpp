#include "e2e_fixture.h"
#include "texture_files.h"

#ifndef DRAG_SOURCE_BINARY
#error "DRAG_SOURCE_BINARY names the program that drags a file onto the editor"
#endif

namespace {

constexpr int whiteIndex = 31;

// A picture of 200 x 150 pixels in colours of its own, far from white and
// almost none of them in the palette.
QImage outsideColours()
{
    QImage picture(200, 150, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(60 + x / 2, 30 + y, 90 + (x + y) / 4));
    return picture;
}

bool holdsWhite(const QImage& shown, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((shown.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF)
                return true;
    return false;
}

} // namespace

using PicturesEndToEnd = EndToEnd;

// The picture is snapped to the palette as it opens, so the texture saved
// from it holds its colours: no white where the picture had colour, and the
// texture shows again exactly what the screen showed.
TEST_F(PicturesEndToEnd, APngInOutsideColoursSavesAsATextureWithoutWhite)
{
    const QImage picture = outsideColours();
    ASSERT_TRUE(picture.save(path(QStringLiteral("logo.png"))));
    const QRect area(QPoint(0, 0), picture.size());
    ASSERT_NO_FATAL_FAILURE(startEditor());

    ASSERT_NO_FATAL_FAILURE(chooseFile(QStringLiteral("alt+o"), QStringLiteral("Open"), path(QStringLiteral("logo.png"))));
    QImage shown;
    ASSERT_TRUE(waitUntil([&] {
        shown = editor->canvas();
        return !holdsWhite(shown, area);
    })) << keepScreenshot(QStringLiteral("opened"));
    EXPECT_EQ(editor->title(editor->window()), QStringLiteral("Pelmora Lite - logo.png"));

    // No question comes between the dialog and the saved caption: the canvas
    // holds palette colours alone.
    ASSERT_NO_FATAL_FAILURE(chooseFile(QStringLiteral("alt+s"), QStringLiteral("Save As"), path(QStringLiteral("logo.0af"))));
    ASSERT_TRUE(waitForCaption(QStringLiteral("Pelmora - logo.0af"))) << keepScreenshot(QStringLiteral("saved"));

    const QByteArray saved = texture::read(path(QStringLiteral("logo.0af")));
    ASSERT_EQ(saved.size(), 65536);
    int whiteInPicture = 0;
    int colouredOutside = 0;
    for (int offset = 0; offset < 65536; ++offset) {
        const bool white = saved[offset] == whiteIndex;
        if (area.contains(texture::placement(offset)))
            whiteInPicture += white;
        else
            colouredOutside += !white;
    }
    EXPECT_EQ(whiteInPicture, 0);
    EXPECT_EQ(colouredOutside, 0) << "the canvas beyond the picture is white";

    ASSERT_NO_FATAL_FAILURE(chooseFile(QStringLiteral("alt+o"), QStringLiteral("Open"), path(QStringLiteral("logo.0af"))));
    ASSERT_TRUE(waitForCaption(QStringLiteral("Pelmora Lite - logo.0af"))) << keepScreenshot(QStringLiteral("reopened"));
    EXPECT_EQ(waitForCanvas(shown), "") << keepScreenshot(QStringLiteral("reopened"));
}

// A file dragged from another program (here a small one of the suite's own,
// as a file manager would drag it) and dropped on the canvas opens.
TEST_F(PicturesEndToEnd, ATextureDraggedOntoTheWindowOpens)
{
    const QByteArray bytes = texture::randomBytes(11);
    ASSERT_TRUE(texture::write(path(QStringLiteral("dropped.0af")), bytes));
    ASSERT_NO_FATAL_FAILURE(startEditor());

    auto source = display.startTool(QStringLiteral(DRAG_SOURCE_BINARY), {path(QStringLiteral("dropped.0af"))});
    const auto sourceWindow = editor->waitForWindow(QStringLiteral("^drag source$"));
    ASSERT_TRUE(sourceWindow) << keepScreenshot(QStringLiteral("no-drag-source"));
    const QPoint from = editor->geometry(*sourceWindow).center();
    const QPoint to = editor->canvasOnScreen().center();
    const auto xdotool = [&](const QStringList& arguments) { display.run(QStringLiteral("xdotool"), arguments); };
    xdotool({QStringLiteral("mousemove"), QString::number(from.x()), QString::number(from.y())});
    xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    // The drag follows the pointer in steps, as a hand moves it.
    for (int step = 1; step <= 10; ++step) {
        const QPoint at = from + (to - from) * step / 10;
        xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
    }
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});

    ASSERT_TRUE(waitForCaption(QStringLiteral("Pelmora Lite - dropped.0af"))) << keepScreenshot(QStringLiteral("drop"));
    EXPECT_EQ(waitForCanvas(texture::picture(bytes)), "") << keepScreenshot(QStringLiteral("drop"));
    // The source heard that the drop was taken.
    source->waitForReadyRead(5000);
    EXPECT_EQ(source->readAllStandardOutput().trimmed(), "dropped");
    endProcess(*source);
}
