/*
 * Tests that a message about a command's result appears only after the window already shows that
 * result. recordWhatIsShown() sets the dialogs' whileShown hook, so each dialog, while up, adds
 * the caption and the canvas's top-left colour to seen. Each test records first, runs the command,
 * then checks one entry per dialog.
 */
#include "files_fixture.h"
#include "ui/control_names.h"

#include <QLabel>

// A message about a command's result is shown in front of that result: by
// the time it appears, the window already shows the new caption and canvas.
class MessageOrderTest : public FilesTest {
protected:
    struct Seen {
        QString caption;
        QRgb canvasCorner;
    };

    void recordWhatIsShown()
    {
        dialogs.whileShown = [this] {
            const QImage shown = control(controls::canvas)->grab().toImage();
            // The mask drops alpha, so only the RGB of the grabbed pixel is compared.
            seen.push_back({caption(), shown.pixel(0, 0) & 0xFFFFFF});
        };
    }

    std::vector<Seen> seen;
};

TEST_F(MessageOrderTest, SceneryWarningFollowsTheNewPictureAndCaption)
{
    QByteArray bytes(textureBytes, '\0');
    // One nonzero last byte in an otherwise zero texture brings up the warning checked below.
    bytes[65535] = static_cast<char>(200);
    const QString file = write(QStringLiteral("scenery.r8"), bytes);
    recordWhatIsShown();
    open(file);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].caption, QStringLiteral("Pelmora Lite - scenery.r8"));
    EXPECT_EQ(seen[0].canvasCorner, 0u);
}

TEST_F(MessageOrderTest, OutsideColoursMessageFollowsTheSavedCaption)
{
    state().document.canvas.setPixel(3, 3, 0x0F0F0F);
    recordWhatIsShown();
    // This choice answers the outside-colours question that comes before the save.
    dialogs.choices = {QStringLiteral("Save as White")};
    save(path(QStringLiteral("out.r8")));
    // The question comes before the save, the message after it.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].caption, QStringLiteral("Pelmora Lite*"));
    EXPECT_EQ(seen[1].caption, QStringLiteral("Pelmora - out.r8"));
}

TEST_F(MessageOrderTest, ARefusedOpenKeepsTheFileThatRevertAndSaveActOn)
{
    const QString first = write(QStringLiteral("first.r8"), countingTexture());
    open(first);
    // A file one byte short of a texture is refused, and the caption stays on the first file.
    open(write(QStringLiteral("short.r8"), QByteArray(65535, 1)));
    EXPECT_EQ(caption(), QStringLiteral("Pelmora Lite - first.r8"));
    dialogs.messages.clear();
    dialogs.answers = {MessageAnswer::Yes};
    click(controls::revertButton);
    EXPECT_EQ(dialogs.messages.size(), 1u) << "Revert reloads the first file without a complaint";
    // With no path given, the save dialog starts at the first file, which the refused open did not
    // replace.
    save(std::nullopt);
    EXPECT_EQ(dialogs.fileDialogStartPaths.back(), first);
}
