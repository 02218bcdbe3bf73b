#include "e2e_fixture.h"
#include "texture_files.h"

TEST_F(EndToEnd, StartUpWithATexturePaintsItInPlace)
{
    const QByteArray bytes = texture::randomBytes(1);
    ASSERT_TRUE(texture::write(path(QStringLiteral("plane.0af")), bytes));
    ASSERT_NO_FATAL_FAILURE(startEditor({path(QStringLiteral("plane.0af"))}));
    EXPECT_TRUE(waitForCaption(QStringLiteral("Pelmora Lite - ") + path(QStringLiteral("plane.0af"))))
        << editor->title(editor->window()).toStdString();
    EXPECT_EQ(waitForCanvas(texture::picture(bytes)), "") << keepScreenshot(QStringLiteral("placement"));
}

TEST_F(EndToEnd, SceneryColoursAreWarnedAbout)
{
    QByteArray bytes = texture::randomBytes(2);
    bytes[65535] = static_cast<char>(200);
    ASSERT_TRUE(texture::write(path(QStringLiteral("scenery.r8")), bytes));
    ASSERT_NO_FATAL_FAILURE(startEditor({path(QStringLiteral("scenery.r8"))}));
    const auto warning = editor->waitForWindow(QStringLiteral("^Warning!$"));
    ASSERT_TRUE(warning) << keepScreenshot(QStringLiteral("no-warning"));
    EXPECT_TRUE(editor->messageText(*warning).contains(
        QStringLiteral("Colours from the FS scenery palette have been used in this file.  The colours")))
        << keepScreenshot(QStringLiteral("warning"));
    editor->key(QStringLiteral("Return"));
    EXPECT_TRUE(waitUntil([&] { return !editor->findWindow(QStringLiteral("^Warning!$")); }))
        << keepScreenshot(QStringLiteral("warning-stays"));
    EXPECT_EQ(waitForCanvas(texture::picture(bytes)), "") << keepScreenshot(QStringLiteral("canvas"));
}

TEST_F(EndToEnd, ShortTextureOnTheCommandLineEndsAfterItsMessage)
{
    ASSERT_TRUE(texture::write(path(QStringLiteral("short.0af")), QByteArray(1000, 0)));
    editor = std::make_unique<EditorProcess>(display, dataHome.path(), QStringList {path(QStringLiteral("short.0af"))});
    const auto failure = editor->waitForWindow(QStringLiteral("^Error opening file!$"));
    ASSERT_TRUE(failure) << keepScreenshot(QStringLiteral("no-message"));
    const QString text = editor->messageText(*failure);
    EXPECT_TRUE(text.contains(QStringLiteral("Bad commandstring or file\r\nError number: ")))
        << text.toStdString() << "; " << keepScreenshot(QStringLiteral("message"));
    EXPECT_TRUE(text.endsWith(QStringLiteral(" has occurred. Sorry!"))) << text.toStdString();
    EXPECT_TRUE(editor->running());
    editor->focus(*failure);
    editor->key(QStringLiteral("Return"));
    EXPECT_TRUE(editor->waitForExit()) << keepScreenshot(QStringLiteral("still-running"));
    EXPECT_NE(editor->exitCode(), 0);
}

TEST_F(EndToEnd, AnUnquotedPathWithSpacesStillLoads)
{
    const QByteArray bytes = texture::randomBytes(6);
    // Unquoted, the shell splits the path into two arguments; the editor
    // joins its arguments again with single spaces.
    ASSERT_TRUE(texture::write(path(QStringLiteral("my plane.0af")), bytes));
    ASSERT_NO_FATAL_FAILURE(startEditor({path(QStringLiteral("my")), QStringLiteral("plane.0af")}));
    EXPECT_TRUE(waitForCaption(QStringLiteral("Pelmora Lite - ") + path(QStringLiteral("my plane.0af"))))
        << editor->title(editor->window()).toStdString();
    EXPECT_EQ(waitForCanvas(texture::picture(bytes)), "") << keepScreenshot(QStringLiteral("canvas"));
}
