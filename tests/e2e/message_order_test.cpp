#include "e2e_fixture.h"
#include "texture_files.h"

// A message about a command's result stands in front of that result: the
// picture and the caption are already on screen behind it.
class MessageOrder : public EndToEnd {
protected:
    // The canvas, less the part the message box covers.
    std::string canvasBehind(const QString& box, const QImage& expected)
    {
        const QRect hidden = editor->geometry(box).translated(-editor->canvasOnScreen().topLeft());
        return texture::firstDifference(editor->canvas(), expected, hidden);
    }

    QString sceneryTexture(const QString& name, QByteArray& bytes)
    {
        bytes = texture::randomBytes(8);
        bytes[65535] = static_cast<char>(200);
        texture::write(path(name), bytes);
        return path(name);
    }
};

TEST_F(MessageOrder, SceneryWarningAtStartUpStandsBeforeThePicture)
{
    QByteArray bytes;
    const QString file = sceneryTexture(QStringLiteral("scenery.r8"), bytes);
    editor = std::make_unique<EditorProcess>(display, dataHome.path(), QStringList {file});
    const auto warning = editor->waitForWindow(QStringLiteral("^Warning!$"));
    ASSERT_TRUE(warning) << keepScreenshot(QStringLiteral("order-startup"));
    const auto main = editor->findWindow(QStringLiteral("^Pelmora Lite"));
    ASSERT_TRUE(main) << keepScreenshot(QStringLiteral("order-startup"));
    EXPECT_EQ(editor->title(*main), QStringLiteral("Pelmora Lite - ") + file);
    // The scenery byte shows white.
    QImage expected = texture::picture(bytes);
    expected.setPixel(texture::placement(65535), 0xFFFFFFFF);
    ASSERT_TRUE(waitUntil([&] { return canvasBehind(*warning, expected).empty(); }))
        << canvasBehind(*warning, expected) << "; " << keepScreenshot(QStringLiteral("order-startup"));
}

TEST_F(MessageOrder, SceneryWarningAfterOpenStandsBeforeThePicture)
{
    QByteArray bytes;
    sceneryTexture(QStringLiteral("scenery.r8"), bytes);
    ASSERT_NO_FATAL_FAILURE(startEditor());
    editor->focus(editor->window());
    editor->key(QStringLiteral("alt+o"));
    const auto dialog = editor->waitForWindow(QStringLiteral("^Open$"));
    ASSERT_TRUE(dialog) << keepScreenshot(QStringLiteral("order-open"));
    editor->type(path(QStringLiteral("scenery.r8")));
    editor->key(QStringLiteral("Return"));
    const auto warning = editor->waitForWindow(QStringLiteral("^Warning!$"));
    ASSERT_TRUE(warning) << keepScreenshot(QStringLiteral("order-open"));
    EXPECT_EQ(editor->title(editor->window()), QStringLiteral("Pelmora Lite - scenery.r8"));
    QImage expected = texture::picture(bytes);
    expected.setPixel(texture::placement(65535), 0xFFFFFFFF);
    ASSERT_TRUE(waitUntil([&] { return canvasBehind(*warning, expected).empty(); }))
        << canvasBehind(*warning, expected) << "; " << keepScreenshot(QStringLiteral("order-open"));
}
