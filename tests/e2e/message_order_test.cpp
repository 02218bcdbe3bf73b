#include "e2e_fixture.h"
#include "texture_files.h"

#include <QDirIterator>
#include <QFile>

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
    ASSERT_NO_FATAL_FAILURE(chooseFile(QStringLiteral("alt+o"), QStringLiteral("Open"), path(QStringLiteral("scenery.r8"))));
    const auto warning = editor->waitForWindow(QStringLiteral("^Warning!$"));
    ASSERT_TRUE(warning) << keepScreenshot(QStringLiteral("order-open"));
    EXPECT_EQ(editor->title(editor->window()), QStringLiteral("Pelmora Lite - scenery.r8"));
    QImage expected = texture::picture(bytes);
    expected.setPixel(texture::placement(65535), 0xFFFFFFFF);
    ASSERT_TRUE(waitUntil([&] { return canvasBehind(*warning, expected).empty(); }))
        << canvasBehind(*warning, expected) << "; " << keepScreenshot(QStringLiteral("order-open"));
}

// Colours a texture cannot hold, saved as white when the user says so: the
// message after the save stands in front of the new caption and of the
// canvas as it was (the file holds white there, not the screen). Pictures are
// snapped to the palette as they come in and the chart holds palette colours,
// so such colours reach the canvas only from before: here from the recovery
// file of an editor that was killed, its red box turned into 0F0F0F.
TEST_F(MessageOrder, OutsideColoursMessageAfterSaveStandsBeforeTheCaption)
{
    constexpr QPoint fillBoxButton {280 + 28, 216 + 12};
    constexpr QPoint chartCellOfRed {408 + 4 * 10 + 5, 24 + 7 * 10 + 5}; // index 116
    const QByteArray red = QByteArray::fromHex("0000ffff");  // FF0000 as stored, a pixel of 4 bytes
    const QByteArray dark = QByteArray::fromHex("0f0f0fff"); // 0F0F0F, which matches no palette entry
    ASSERT_NO_FATAL_FAILURE(startEditor());
    editor->click(chartCellOfRed);
    editor->click(fillBoxButton);
    editor->click(EditorProcess::canvasOrigin + QPoint(10, 10));
    editor->click(EditorProcess::canvasOrigin + QPoint(40, 30));

    // The canvas's pixels follow its size, 256 and 256 as big-endian numbers.
    const auto canvasPixels = [](const QByteArray& file) {
        const qsizetype size = file.indexOf(QByteArray::fromHex("0000010000000100"));
        return size < 0 ? size : size + 8;
    };
    QString recovery;
    ASSERT_TRUE(waitUntil([&] {
        QDirIterator files(dataHome.path(), {QStringLiteral("*.recovery")}, QDir::Files, QDirIterator::Subdirectories);
        if (!files.hasNext())
            return false;
        recovery = files.next();
        QFile file(recovery);
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        return canvasPixels(bytes) >= 0 && bytes.indexOf(red, canvasPixels(bytes)) >= 0;
    })) << keepScreenshot(QStringLiteral("order-save-painted"));
    editor->kill();
    QFile file(recovery);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    const qsizetype pixels = canvasPixels(bytes);
    for (qsizetype at = pixels; at < pixels + 256 * 256 * 4; at += 4) {
        if (bytes.mid(at, 4) == red)
            bytes.replace(at, 4, dark);
    }
    ASSERT_TRUE(file.seek(0));
    ASSERT_EQ(file.write(bytes), bytes.size());
    file.close();

    ASSERT_NO_FATAL_FAILURE(startEditor());
    const auto offer = editor->waitForWindow(QStringLiteral("^Recover unsaved work$"));
    ASSERT_TRUE(offer) << keepScreenshot(QStringLiteral("order-save-recover"));
    editor->focus(*offer);
    editor->key(QStringLiteral("alt+r"));
    QImage restored(256, 256, QImage::Format_RGB32);
    restored.fill(Qt::white);
    for (int y = 10; y <= 30; ++y)
        for (int x = 10; x <= 40; ++x)
            restored.setPixel(x, y, 0xFF0F0F0F);
    ASSERT_EQ(waitForCanvas(restored), "") << keepScreenshot(QStringLiteral("order-save-restored"));

    ASSERT_NO_FATAL_FAILURE(chooseFile(QStringLiteral("alt+s"), QStringLiteral("Save As"), path(QStringLiteral("dark.r8"))));
    const auto question = editor->waitForWindow(QStringLiteral("^Save$"));
    ASSERT_TRUE(question) << keepScreenshot(QStringLiteral("order-save-question"));
    editor->focus(*question);
    editor->key(QStringLiteral("alt+w")); // Save as White

    const auto message = editor->waitForWindow(QStringLiteral("^Error$"));
    ASSERT_TRUE(message) << keepScreenshot(QStringLiteral("order-save-message"));
    EXPECT_EQ(editor->title(editor->window()), QStringLiteral("Pelmora - dark.r8"));
    ASSERT_TRUE(waitUntil([&] { return canvasBehind(*message, restored).empty(); }))
        << canvasBehind(*message, restored) << "; " << keepScreenshot(QStringLiteral("order-save-message"));
    // The file was written before the message: white all over.
    const QByteArray saved = texture::read(path(QStringLiteral("dark.r8")));
    EXPECT_EQ(saved, QByteArray(65536, static_cast<char>(31)));
}
