#include "e2e_fixture.h"
#include "texture_files.h"

TEST_F(EndToEnd, PictureFromAnotherProgramPastesExactly)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    const QImage picture = texture::picture(texture::randomBytes(4));
    ASSERT_TRUE(picture.save(path(QStringLiteral("picture.png"))));
    // xclip serves the selection in the foreground until it is ended.
    auto serving = display.startTool(QStringLiteral("xclip"),
                                     {QStringLiteral("-quiet"), QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                      QStringLiteral("-t"), QStringLiteral("image/png"), QStringLiteral("-i"),
                                      path(QStringLiteral("picture.png"))});
    ASSERT_TRUE(waitUntil([&] {
        return display
            .run(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                           QStringLiteral("-t"), QStringLiteral("TARGETS")})
            .output.contains("image/png");
    })) << "xclip never offered the picture";
    editor->focus(editor->window());
    editor->key(QStringLiteral("alt+p"));
    EXPECT_EQ(waitForCanvas(picture), "") << keepScreenshot(QStringLiteral("paste"));
}

TEST_F(EndToEnd, CopiedCanvasReadsBackInAnotherProgram)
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
