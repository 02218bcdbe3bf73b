#include "e2e_fixture.h"
#include "texture_files.h"

namespace {

// Client-area positions of the controls a person clicks.
constexpr QPoint fillBoxButton {280 + 28, 216 + 12};
constexpr QPoint exitButton {336 + 28, 216 + 12};
constexpr QPoint chartOrigin {408, 24};

QPoint chartCell(int index)
{
    return chartOrigin + QPoint((index % 16) * 10 + 5, (index / 16) * 10 + 5);
}

QPoint onCanvas(int x, int y)
{
    return EditorProcess::canvasOrigin + QPoint(x, y);
}

} // namespace

class FileDialogEndToEnd : public EndToEnd {
protected:
    // Presses a command's access key, types a path into the file dialog it
    // opens, and waits for the caption the command then sets.
    void chooseFile(const QString& accessKey, const QString& dialogTitle, const QString& file, const QString& caption)
    {
        editor->focus(editor->window());
        editor->key(accessKey);
        ASSERT_TRUE(editor->waitForWindow(QLatin1Char('^') + dialogTitle + QLatin1Char('$')))
            << keepScreenshot(dialogTitle);
        editor->type(path(file));
        editor->key(QStringLiteral("Return"));
        ASSERT_TRUE(waitUntil([&] { return editor->title(editor->window()) == caption; }))
            << keepScreenshot(caption);
    }
};

TEST_F(FileDialogEndToEnd, OpenPaintWithAChartColourSaveAndCompareBytes)
{
    const QByteArray bytes = texture::randomBytes(3);
    ASSERT_TRUE(texture::write(path(QStringLiteral("plane.0af")), bytes));
    ASSERT_NO_FATAL_FAILURE(startEditor());

    ASSERT_NO_FATAL_FAILURE(chooseFile(QStringLiteral("alt+o"), QStringLiteral("Open"), QStringLiteral("plane.0af"),
                                       QStringLiteral("Pelmora Lite - plane.0af")));
    ASSERT_EQ(texture::firstDifference(editor->canvas(), texture::picture(bytes)), "")
        << keepScreenshot(QStringLiteral("opened-canvas"));

    // Red (index 116) from the chart, then a filled box from (10, 10) to (20, 30).
    editor->click(chartCell(116));
    editor->click(fillBoxButton);
    editor->click(onCanvas(10, 10));
    editor->click(onCanvas(20, 30));

    ASSERT_NO_FATAL_FAILURE(chooseFile(QStringLiteral("alt+s"), QStringLiteral("Save As"),
                                       QStringLiteral("painted.0af"), QStringLiteral("Pelmora - painted.0af")));

    QByteArray expected = bytes;
    for (int offset = 0; offset < 65536; ++offset) {
        const QPoint at = texture::placement(offset);
        if (at.x() >= 10 && at.x() <= 20 && at.y() >= 10 && at.y() <= 30)
            expected[offset] = 116;
    }
    const QByteArray saved = texture::read(path(QStringLiteral("painted.0af")));
    ASSERT_EQ(saved.size(), 65536);
    for (int offset = 0; offset < 65536; ++offset)
        ASSERT_EQ(saved[offset], expected[offset]) << "byte " << offset << "; " << keepScreenshot(QStringLiteral("saved-bytes"));
}

TEST_F(EndToEnd, ExitWithYesAndACancelledSaveKeepsTheProgramOpen)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    editor->click(exitButton);
    auto question = editor->waitForWindow(QStringLiteral("^Exit texture Editor$"));
    ASSERT_TRUE(question) << keepScreenshot(QStringLiteral("exit-yes"));
    editor->focus(*question);
    editor->key(QStringLiteral("alt+y"));
    const auto saveDialog = editor->waitForWindow(QStringLiteral("^Save As$"));
    ASSERT_TRUE(saveDialog) << keepScreenshot(QStringLiteral("exit-save-dialog"));
    editor->focus(*saveDialog);
    editor->key(QStringLiteral("Escape"));
    ASSERT_TRUE(waitUntil([&] { return !editor->findWindow(QStringLiteral("^Save As$")); }))
        << keepScreenshot(QStringLiteral("exit-cancelled"));
    // Still there to answer: Exit again, and No ends it.
    editor->click(exitButton);
    question = editor->waitForWindow(QStringLiteral("^Exit texture Editor$"));
    ASSERT_TRUE(question) << keepScreenshot(QStringLiteral("exit-again"));
    editor->focus(*question);
    editor->key(QStringLiteral("alt+n"));
    EXPECT_TRUE(editor->waitForExit()) << keepScreenshot(QStringLiteral("exit-no"));
}
