#include "e2e_fixture.h"
#include "texture_files.h"

// View 1x to 4x on a screen of 1280 x 1024, which holds the window with the
// magnifier at 1x and 2x but not at 3x or 4x. No window manager runs, so the
// window's geometry is all it takes of the screen.
class ViewScaleEndToEnd : public EndToEnd {
protected:
    ViewScaleEndToEnd()
        : EndToEnd(QSize(1280, 1024))
    {
    }

    QRect screen() const
    {
        const QList<QByteArray> size
            = display.run(QStringLiteral("xdotool"), { QStringLiteral("getdisplaygeometry") })
                  .output.trimmed()
                  .split(' ');
        return size.size() == 2 ? QRect(0, 0, size[0].toInt(), size[1].toInt()) : QRect();
    }
    QRect window() const { return editor->geometry(editor->window()); }
    static std::string describe(QRect rect)
    {
        return std::to_string(rect.width()) + "x" + std::to_string(rect.height()) + " at "
            + std::to_string(rect.x()) + "," + std::to_string(rect.y());
    }

    // The form's height at each scale; the window is as high as it with the
    // menu bar and the tool bar above it, less than the next scale's form.
    static int formHeight(int scale) { return EditorProcess::formSize.height() * scale; }
};

TEST_F(ViewScaleEndToEnd, AScaleRememberedFromALargerScreenOpensAtTheLargestThisOneHolds)
{
    ASSERT_NO_FATAL_FAILURE(startEditor({}, true, "[view]\nscale=4\n"));
    ASSERT_EQ(screen(), QRect(0, 0, 1280, 1024));
    // At 2x, wholly on the screen.
    EXPECT_TRUE(waitUntil([&] {
        return window().height() > formHeight(2) && window().height() < formHeight(3)
            && screen().contains(window());
    })) << describe(window())
        << " " << keepScreenshot(QStringLiteral("opened"));
}

TEST_F(ViewScaleEndToEnd, ViewFourTimesIsNotOfferedAndTheWindowStillFits)
{
    ASSERT_NO_FATAL_FAILURE(startEditor({}, true));
    ASSERT_EQ(screen(), QRect(0, 0, 1280, 1024));
    ASSERT_TRUE(waitUntil([&] { return window().height() < formHeight(2); })) << describe(window());

    // View -> 4x, then a click on the canvas: once the pixel shows, the
    // keys before it have been taken, and the window is still at 1x.
    editor->focus(editor->window());
    editor->key(QStringLiteral("alt+v"));
    editor->key(QStringLiteral("4"));
    editor->key(QStringLiteral("Escape"));
    editor->click(EditorProcess::canvasOrigin + QPoint(100, 120));
    // Away from the outline of what the magnifier shows.
    const QRect around(90, 110, 21, 21);
    QImage painted(around.size(), QImage::Format_RGB32);
    painted.fill(0xFFFFFFFF);
    painted.setPixel(10, 10, 0xFF000000);
    std::string difference;
    ASSERT_TRUE(waitUntil([&] {
        return (difference = texture::firstDifference(editor->canvas().copy(around), painted)).empty();
    })) << difference
        << "; " << describe(window()) << " " << keepScreenshot(QStringLiteral("after-4x"));
    EXPECT_LT(window().height(), formHeight(2)) << describe(window());
    EXPECT_TRUE(screen().contains(window())) << describe(window());

    // View -> 2x is offered, and its window fits as well.
    editor->focus(editor->window());
    editor->key(QStringLiteral("alt+v"));
    editor->key(QStringLiteral("2"));
    EXPECT_TRUE(waitUntil([&] { return window().height() > formHeight(2); }))
        << describe(window()) << " " << keepScreenshot(QStringLiteral("2x"));
    EXPECT_TRUE(screen().contains(window()))
        << describe(window()) << " " << keepScreenshot(QStringLiteral("2x"));
}
