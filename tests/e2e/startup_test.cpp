/*
 * Starts the editor with various command lines and checks what appears. A texture is painted in
 * place; a scenery file brings up a warning; a short file brings up an error and ends the editor.
 * A path split at a space still loads, and a picture opens while any further names are only
 * listed. The windows carry an icon and a class that matches the launcher. Every check waits on
 * the live display, through captions, message windows, canvas images or xprop output.
 */
#include "e2e_fixture.h"
#include "texture_files.h"

#include <QRegularExpression>

TEST_F(EndToEnd, StartUpWithATexturePaintsItInPlace)
{
    const QByteArray bytes = texture::randomBytes(1);
    ASSERT_TRUE(texture::write(path(QStringLiteral("plane.0af")), bytes));
    ASSERT_NO_FATAL_FAILURE(startEditor({path(QStringLiteral("plane.0af"))}));
    // Opened from the command line, the caption carries the path exactly as it was given.
    EXPECT_TRUE(waitForCaption(QStringLiteral("Pelmora Lite - ") + path(QStringLiteral("plane.0af"))))
        << editor->title(editor->window()).toStdString();
    EXPECT_EQ(waitForCanvas(texture::picture(bytes)), "") << keepScreenshot(QStringLiteral("placement"));
}

TEST_F(EndToEnd, SceneryColoursAreWarnedAbout)
{
    QByteArray bytes = texture::randomBytes(2);
    // A single byte above 127 at the last offset; picture() draws such bytes white, so the canvas
    // check below expects white there.
    bytes[65535] = static_cast<char>(200);
    ASSERT_TRUE(texture::write(path(QStringLiteral("scenery.r8")), bytes));
    ASSERT_NO_FATAL_FAILURE(startEditor({path(QStringLiteral("scenery.r8"))}));
    const auto warning = editor->waitForWindow(QStringLiteral("^Warning!$"));
    ASSERT_TRUE(warning) << keepScreenshot(QStringLiteral("no-warning"));
    EXPECT_TRUE(editor->messageText(*warning).contains(
        QStringLiteral("Colours from the FS scenery palette have been used in this file.  The colours")))
        << keepScreenshot(QStringLiteral("warning"));
    // Return dismisses the warning, and the test polls until its window is gone.
    editor->key(QStringLiteral("Return"));
    EXPECT_TRUE(waitUntil([&] { return !editor->findWindow(QStringLiteral("^Warning!$")); }))
        << keepScreenshot(QStringLiteral("warning-stays"));
    EXPECT_EQ(waitForCanvas(texture::picture(bytes)), "") << keepScreenshot(QStringLiteral("canvas"));
}

TEST_F(EndToEnd, ShortTextureOnTheCommandLineEndsAfterItsMessage)
{
    // 1000 bytes, far fewer than the 65536 a texture holds.
    ASSERT_TRUE(texture::write(path(QStringLiteral("short.0af")), QByteArray(1000, 0)));
    // The editor is built directly here instead of through startEditor.
    editor = std::make_unique<EditorProcess>(display, dataHome.path(), QStringList {path(QStringLiteral("short.0af"))});
    const auto failure = editor->waitForWindow(QStringLiteral("^Error opening file!$"));
    ASSERT_TRUE(failure) << keepScreenshot(QStringLiteral("no-message"));
    const QString text = editor->messageText(*failure);
    // The message text carries a CR LF line break between its two parts.
    EXPECT_TRUE(text.contains(QStringLiteral("Bad commandstring or file\r\nError number: ")))
        << text.toStdString() << "; " << keepScreenshot(QStringLiteral("message"));
    EXPECT_TRUE(text.endsWith(QStringLiteral(" has occurred. Sorry!"))) << text.toStdString();
    // While the message is shown, the editor must still be running; only after Return may it exit,
    // with a nonzero code.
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

// Open With on a picture: it comes in as Open brings it; further names are
// listed in a message, not opened.
TEST_F(EndToEnd, APictureOnTheCommandLineOpensAsOpenWould)
{
    QImage picture(40, 30, QImage::Format_RGB32);
    // colourOfIndex gives RRGGBB with no alpha, so 0xFF000000 makes the pixel opaque.
    picture.fill(texture::colourOfIndex(116) | 0xFF000000); // a palette colour comes in as it is
    ASSERT_TRUE(picture.save(path(QStringLiteral("skin.png"))));
    // other.r8 is never written; it only has to appear in the listing message.
    ASSERT_NO_FATAL_FAILURE(startEditor({path(QStringLiteral("skin.png")), path(QStringLiteral("other.r8"))}));
    const auto listed = editor->waitForWindow(QStringLiteral("^Open$"));
    ASSERT_TRUE(listed) << keepScreenshot(QStringLiteral("no-list"));
    EXPECT_TRUE(editor->messageText(*listed).contains(QStringLiteral("Not opened: ") + path(QStringLiteral("other.r8"))))
        << editor->messageText(*listed).toStdString();
    editor->focus(*listed);
    editor->key(QStringLiteral("Return"));
    EXPECT_TRUE(waitForCaption(QStringLiteral("Pelmora Lite - skin.png"))) << editor->title(editor->window()).toStdString();
    // The 40 x 30 picture lands at the top left, with the rest of the canvas white.
    QImage expected(256, 256, QImage::Format_RGB32);
    expected.fill(0xFFFFFFFF);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            expected.setPixel(x, y, texture::colourOfIndex(116) | 0xFF000000);
    EXPECT_EQ(waitForCanvas(expected), "") << keepScreenshot(QStringLiteral("picture"));
}

// What the desktop reads off the windows: the program's icon, on the font
// dialog too, and the launcher the window belongs to.
TEST_F(EndToEnd, TheWindowsCarryTheIconAndNameTheDesktopEntry)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    const auto property = [&](const QString& window, const char* name) {
        return QString::fromLocal8Bit(
            display.run(QStringLiteral("xprop"), {QStringLiteral("-len"), QStringLiteral("64"), QStringLiteral("-id"), window,
                                                 QString::fromLatin1(name)})
                .output);
    };
    // The prefix proves the icon property exists, with CARDINAL type.
    EXPECT_TRUE(property(editor->window(), "_NET_WM_ICON").startsWith(QStringLiteral("_NET_WM_ICON(CARDINAL) = ")))
        << property(editor->window(), "_NET_WM_ICON").left(200).toStdString();
    // On X the desktop finds the launcher by the window's class, which the
    // launcher names as StartupWMClass.
    QFile launcher(QStringLiteral(PELMORA_SOURCE_DIR "/data/io.github.pelmora.PelmoraLite.desktop"));
    ASSERT_TRUE(launcher.open(QIODevice::ReadOnly));
    const QString entry = QString::fromUtf8(launcher.readAll());
    // The pattern needs a newline on both sides, so it finds the entry only on an inner line of
    // the file.
    const QRegularExpressionMatch wmClass = QRegularExpression(QStringLiteral("\nStartupWMClass=(.*)\n")).match(entry);
    ASSERT_TRUE(wmClass.hasMatch());
    // xprop quotes each class string, so wrapping the captured name in quotes demands a
    // whole-string match rather than a substring.
    EXPECT_TRUE(property(editor->window(), "WM_CLASS").contains(QLatin1Char('"') + wmClass.captured(1) + QLatin1Char('"')))
        << property(editor->window(), "WM_CLASS").toStdString();

    editor->click({5040 / 15 + 20, 1080 / 15 + 10}); // Font...
    const auto fonts = editor->waitForWindow(QStringLiteral("^Fonts$"));
    ASSERT_TRUE(fonts) << keepScreenshot(QStringLiteral("no-font-dialog"));
    // The font dialog must carry the icon as well.
    EXPECT_TRUE(property(*fonts, "_NET_WM_ICON").startsWith(QStringLiteral("_NET_WM_ICON(CARDINAL) = ")))
        << property(*fonts, "_NET_WM_ICON").left(200).toStdString();
}
