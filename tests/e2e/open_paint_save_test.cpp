#include "e2e_fixture.h"
#include "texture_files.h"

namespace {

// Positions on the form of the controls a person clicks and looks at.
constexpr QPoint fillBoxButton {280 + 28, 216 + 12};
constexpr QPoint exitButton {336 + 28, 216 + 12};
constexpr QPoint chartOrigin {408, 24};
constexpr QPoint swatchCentre {344 + 28, 8 + 28};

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
    // Answers the file dialog with a file in the test's folder and waits for
    // the caption the command then sets.
    void chooseFile(const QString& accessKey, const QString& dialogTitle, const QString& file, const QString& caption)
    {
        ASSERT_NO_FATAL_FAILURE(EndToEnd::chooseFile(accessKey, dialogTitle, path(file)));
        ASSERT_TRUE(waitForCaption(caption)) << keepScreenshot(QStringLiteral("caption-") + file);
    }
};

TEST_F(FileDialogEndToEnd, OpenPaintWithAChartColourSaveAndCompareBytes)
{
    const QByteArray bytes = texture::randomBytes(3);
    ASSERT_TRUE(texture::write(path(QStringLiteral("plane.0af")), bytes));
    ASSERT_NO_FATAL_FAILURE(startEditor());

    ASSERT_NO_FATAL_FAILURE(chooseFile(QStringLiteral("alt+o"), QStringLiteral("Open"), QStringLiteral("plane.0af"),
                                       QStringLiteral("Pelmora Lite - plane.0af")));
    ASSERT_EQ(waitForCanvas(texture::picture(bytes)), "") << keepScreenshot(QStringLiteral("opened"));

    // Red (index 116) from the chart, shown in the swatch; then a filled box
    // from (10, 10) to (20, 30).
    const QRgb red = texture::colourOfIndex(116);
    const auto shows = [&](QPoint onForm) {
        return (display.screenshot().pixel(editor->toScreen(onForm)) & 0xFFFFFF) == red;
    };
    editor->click(chartCell(116));
    ASSERT_TRUE(waitUntil([&] { return shows(swatchCentre); })) << keepScreenshot(QStringLiteral("swatch"));
    editor->click(fillBoxButton);
    editor->click(onCanvas(10, 10));
    editor->click(onCanvas(20, 30));
    QImage painted = texture::picture(bytes);
    for (int y = 10; y <= 30; ++y)
        for (int x = 10; x <= 20; ++x)
            painted.setPixel(x, y, 0xFF000000 | red);
    ASSERT_EQ(waitForCanvas(painted), "") << keepScreenshot(QStringLiteral("painted"));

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
        ASSERT_EQ(saved[offset], expected[offset]) << "byte " << offset << "; " << keepScreenshot(QStringLiteral("saved"));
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
    ASSERT_TRUE(saveDialog) << keepScreenshot(QStringLiteral("no-save-dialog"));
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

// Save keeps the toolkit's question before it replaces a file: a slip onto
// another texture's name must not cost that texture. No goes back to the
// dialog, and the file stays as it was.
TEST_F(FileDialogEndToEnd, SavingOverAnotherFileAsksFirst)
{
    const QByteArray old = texture::randomBytes(7);
    ASSERT_TRUE(texture::write(path(QStringLiteral("old.0af")), old));
    ASSERT_NO_FATAL_FAILURE(startEditor());
    editor->focus(editor->window());
    editor->key(QStringLiteral("alt+s"));
    const QString saveAs = QStringLiteral("^Save As$");
    const auto dialog = editor->waitForWindow(saveAs);
    ASSERT_TRUE(dialog) << keepScreenshot(QStringLiteral("no-dialog"));
    editor->focus(*dialog);
    editor->type(path(QStringLiteral("old.0af")));
    editor->key(QStringLiteral("Return"));

    // The question comes as a second window of the dialog's title.
    QStringList windows;
    ASSERT_TRUE(waitUntil([&] { return (windows = editor->findWindows(saveAs)).size() == 2; }))
        << keepScreenshot(QStringLiteral("no-question"));
    windows.removeAll(*dialog);
    editor->focus(windows.constFirst());
    editor->key(QStringLiteral("Escape"));
    ASSERT_TRUE(waitUntil([&] { return editor->findWindows(saveAs) == QStringList {*dialog}; }))
        << keepScreenshot(QStringLiteral("question-stays"));
    editor->focus(*dialog);
    editor->key(QStringLiteral("Escape"));
    ASSERT_TRUE(waitUntil([&] { return editor->findWindows(saveAs).isEmpty(); }))
        << keepScreenshot(QStringLiteral("dialog-stays"));
    EXPECT_EQ(texture::read(path(QStringLiteral("old.0af"))), old);
    EXPECT_EQ(editor->title(editor->window()), QStringLiteral("Pelmora Lite"));
}

// Indices 122 to 127 have the colours of 10, 15, 18, 21, 24 and 28: a texture
// holding every index, opened and saved under another name with no change,
// is the same file.
TEST_F(FileDialogEndToEnd, ATextureOfEveryIndexSavedUnchangedIsTheSameFile)
{
    QByteArray bytes(65536, Qt::Uninitialized);
    QRandomGenerator random(122);
    for (int offset = 0; offset < bytes.size(); ++offset)
        bytes[offset] = static_cast<char>(offset < 128 ? offset : random.bounded(128));
    ASSERT_TRUE(texture::write(path(QStringLiteral("every.oaf")), bytes));
    ASSERT_NO_FATAL_FAILURE(startEditor());

    ASSERT_NO_FATAL_FAILURE(chooseFile(QStringLiteral("alt+o"), QStringLiteral("Open"), QStringLiteral("every.oaf"),
                                       QStringLiteral("Pelmora Lite - every.oaf")));
    ASSERT_NO_FATAL_FAILURE(chooseFile(QStringLiteral("alt+s"), QStringLiteral("Save As"), QStringLiteral("same.oaf"),
                                       QStringLiteral("Pelmora - same.oaf")));
    const QByteArray saved = texture::read(path(QStringLiteral("same.oaf")));
    ASSERT_EQ(saved.size(), 65536);
    int changed = 0;
    for (int offset = 0; offset < saved.size(); ++offset)
        changed += saved[offset] != bytes[offset];
    EXPECT_EQ(changed, 0);
}
