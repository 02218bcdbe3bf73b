#include "e2e_fixture.h"
#include "texture_files.h"

namespace {

QPoint onCanvas(QPoint pixel)
{
    return EditorProcess::canvasOrigin + pixel;
}

} // namespace

class ClipboardEndToEnd : public EndToEnd {
protected:
    // Another program's picture on the clipboard: xclip serves the PNG file
    // in the foreground until the returned process is ended. Waits until the
    // clipboard offers it.
    std::unique_ptr<QProcess> offerPng(const QString& file)
    {
        auto serving = display.startTool(QStringLiteral("xclip"),
                                         {QStringLiteral("-quiet"), QStringLiteral("-selection"),
                                          QStringLiteral("clipboard"), QStringLiteral("-t"), QStringLiteral("image/png"),
                                          QStringLiteral("-i"), file});
        const bool offered = waitUntil([&] {
            return display
                .run(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"),
                                               QStringLiteral("clipboard"), QStringLiteral("-t"),
                                               QStringLiteral("TARGETS")})
                .output.contains("image/png");
        });
        EXPECT_TRUE(offered) << "xclip never offered the picture";
        return serving;
    }

    // The PNG the clipboard holds, as another program reads it with xclip.
    QImage clipboardPng()
    {
        QImage image;
        waitUntil([&] {
            const XDisplay::Result copied = display.run(
                QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                          QStringLiteral("-t"), QStringLiteral("image/png")});
            return image.loadFromData(copied.output, "PNG");
        });
        return image;
    }
};

TEST_F(ClipboardEndToEnd, PictureFromAnotherProgramPastesExactly)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    const QImage picture = texture::picture(texture::randomBytes(4));
    ASSERT_TRUE(picture.save(path(QStringLiteral("picture.png"))));
    const auto serving = offerPng(path(QStringLiteral("picture.png")));
    editor->focus(editor->window());
    editor->key(QStringLiteral("alt+p"));
    EXPECT_EQ(waitForCanvas(picture), "") << keepScreenshot(QStringLiteral("paste"));
}

TEST_F(ClipboardEndToEnd, CopiedCanvasReadsBackInAnotherProgram)
{
    const QByteArray bytes = texture::randomBytes(5);
    ASSERT_TRUE(texture::write(path(QStringLiteral("plane.0af")), bytes));
    ASSERT_NO_FATAL_FAILURE(startEditor({path(QStringLiteral("plane.0af"))}));
    ASSERT_TRUE(waitForCaption(QStringLiteral("Pelmora Lite - ") + path(QStringLiteral("plane.0af"))))
        << keepScreenshot(QStringLiteral("loaded"));
    editor->focus(editor->window());
    editor->key(QStringLiteral("alt+c"));
    QImage image;
    XDisplay::Result copied;
    waitUntil([&] {
        copied = display.run(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"),
                                                       QStringLiteral("clipboard"), QStringLiteral("-t"),
                                                       QStringLiteral("image/png")});
        return image.loadFromData(copied.output, "PNG");
    });
    ASSERT_FALSE(image.isNull()) << copied.errors.toStdString() << keepScreenshot(QStringLiteral("copy"));
    EXPECT_EQ(texture::firstDifference(image.convertToFormat(QImage::Format_RGB32), texture::picture(bytes)), "")
        << keepScreenshot(QStringLiteral("copy"));
}

// A logo with transparent surroundings from another program: Ctrl+V floats
// it at the canvas's top-left, the arrow keys move it, Enter drops it. The
// texture saved afterwards differs from the one opened only under the
// logo's opaque pixels, at the place it was moved to; nothing turned white.
TEST_F(ClipboardEndToEnd, ALogoPastedFloatingIsMovedWithArrowsAndDroppedOnItsOpaquePixelsAlone)
{
    const QByteArray bytes = texture::randomBytes(6);
    ASSERT_TRUE(texture::write(path(QStringLiteral("plane.0af")), bytes));
    ASSERT_NO_FATAL_FAILURE(startEditor({path(QStringLiteral("plane.0af"))}));
    ASSERT_EQ(waitForCanvas(texture::picture(bytes)), "") << keepScreenshot(QStringLiteral("opened"));

    // A ring of red and yellow (indices 116 and 121) in a 24 x 16 logo; the
    // rest is transparent, some of it see-through white.
    QImage logo(24, 16, QImage::Format_ARGB32);
    logo.fill(qRgba(255, 255, 255, 0));
    QByteArray logoIndex(24 * 16, '\0');
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 24; ++x) {
            const int dx = 2 * x - 23, dy = 2 * y - 15;
            const int distance = dx * dx + 4 * dy * dy; // an ellipse filling the logo
            if (distance > 500 || distance < 120)
                continue;
            const int index = (x + y) % 3 == 0 ? 121 : 116;
            logo.setPixel(x, y, 0xFF000000 | texture::colourOfIndex(index));
            logoIndex[y * 24 + x] = static_cast<char>(index);
        }
    }
    ASSERT_TRUE(logo.save(path(QStringLiteral("logo.png"))));
    const auto serving = offerPng(path(QStringLiteral("logo.png")));

    // Whether the form's canvas shows every opaque pixel of the logo with
    // its top-left at `at` (the outline round a floating picture runs along
    // its edge, where the logo is transparent).
    const auto logoShownAt = [&](QPoint at) {
        const QImage shown = editor->canvas();
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 24; ++x)
                if (logoIndex[y * 24 + x] != 0
                    && (shown.pixel(at + QPoint(x, y)) & 0xFFFFFF) != texture::colourOfIndex(logoIndex[y * 24 + x]))
                    return false;
        return true;
    };

    editor->focus(editor->window());
    editor->key(QStringLiteral("ctrl+v"));
    ASSERT_TRUE(waitUntil([&] { return logoShownAt({0, 0}); })) << keepScreenshot(QStringLiteral("pasted"));
    const QPoint moved(3 + 8, 2 + 8);
    editor->key(QStringLiteral("Right"));
    editor->key(QStringLiteral("Right"));
    editor->key(QStringLiteral("Right"));
    editor->key(QStringLiteral("Down"));
    editor->key(QStringLiteral("Down"));
    editor->key(QStringLiteral("shift+Right"));
    editor->key(QStringLiteral("shift+Down"));
    ASSERT_TRUE(waitUntil([&] { return logoShownAt(moved); })) << keepScreenshot(QStringLiteral("moved"));
    editor->key(QStringLiteral("Return"));
    ASSERT_NO_FATAL_FAILURE(chooseFile(QStringLiteral("alt+s"), QStringLiteral("Save As"), path(QStringLiteral("placed.0af"))));
    QByteArray saved;
    ASSERT_TRUE(waitUntil([&] { return (saved = texture::read(path(QStringLiteral("placed.0af")))).size() == 65536; }))
        << keepScreenshot(QStringLiteral("saved"));

    int changedElsewhere = 0, wrongUnderLogo = 0, turnedWhite = 0;
    for (int offset = 0; offset < 65536; ++offset) {
        const QPoint inLogo = texture::placement(offset) - moved;
        const bool underLogo = QRect(0, 0, 24, 16).contains(inLogo) && logoIndex[inLogo.y() * 24 + inLogo.x()] != 0;
        if (underLogo)
            wrongUnderLogo += saved[offset] != logoIndex[inLogo.y() * 24 + inLogo.x()];
        else
            changedElsewhere += saved[offset] != bytes[offset];
        turnedWhite += saved[offset] == 31 && bytes[offset] != 31;
    }
    EXPECT_EQ(wrongUnderLogo, 0) << keepScreenshot(QStringLiteral("placed"));
    EXPECT_EQ(changedElsewhere, 0);
    EXPECT_EQ(turnedWhite, 0);
}

// A selection dragged out with the Select tool and copied with Ctrl+C comes
// out of the clipboard, as another program reads it, at the selection's size
// with the canvas's pixels.
TEST_F(ClipboardEndToEnd, ASelectionCopiedWithCtrlCReadsBackAtItsSize)
{
    const QByteArray bytes = texture::randomBytes(7);
    ASSERT_TRUE(texture::write(path(QStringLiteral("plane.0af")), bytes));
    ASSERT_NO_FATAL_FAILURE(startEditor({path(QStringLiteral("plane.0af"))}));
    ASSERT_EQ(waitForCanvas(texture::picture(bytes)), "") << keepScreenshot(QStringLiteral("opened"));

    editor->focus(editor->window());
    editor->key(QStringLiteral("m"));
    const QRect selected(QPoint(20, 30), QPoint(69, 59)); // 50 x 30, both corners included
    editor->drag(onCanvas(selected.topLeft()), onCanvas(selected.bottomRight()));
    // The outline marches once the selection is there; then copy it.
    ASSERT_TRUE(waitUntil([&] {
        return texture::firstDifference(editor->canvas(), texture::picture(bytes)) != "";
    })) << keepScreenshot(QStringLiteral("selected"));
    editor->key(QStringLiteral("ctrl+c"));
    const QImage copied = clipboardPng();
    ASSERT_EQ(copied.size(), selected.size()) << keepScreenshot(QStringLiteral("copied"));
    EXPECT_EQ(texture::firstDifference(copied.convertToFormat(QImage::Format_RGB32),
                                       texture::picture(bytes).copy(selected)),
              "");
}
