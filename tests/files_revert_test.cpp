/*
 * Tests the Revert command on the shared FilesTest window. Revert first asks whether to go back to
 * the last saved version. On No the canvas stays as it is. On Yes it reads the current file again
 * the same way Open read it, whether that file is a texture or a picture. If reading fails, Revert
 * reports the reason and keeps both the canvas and the caption. After a successful Revert the
 * caption starts "Pelmora Lite" and has no asterisk, and the Revert can be undone as a step named
 * "Revert".
 */
#include "files/bitmap_file.h"
#include "files_fixture.h"
#include "surface_painting.h"
#include "ui/control_names.h"

#include "core/document_step.h"

#include <QBuffer>

TEST_F(FilesTest, RevertWithoutAFileSaysSoAndKeepsTheCanvas)
{
    // markCanvas paints on the canvas and returns the result, so `before` already includes the
    // mark that Revert must not remove.
    const QImage before = markCanvas();
    revert(MessageAnswer::Yes);
    // The two messages come in order: first the confirming question, then the error that no file
    // is loaded.
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Revert to last saved version of texture?"));
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Revert"));
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Question);
    EXPECT_EQ(dialogs.messages[1].text, QStringLiteral("No file loaded"));
    EXPECT_EQ(dialogs.messages[1].title, QStringLiteral("Error"));
    EXPECT_EQ(dialogs.messages[1].icon, MessageIcon::Exclamation);
    EXPECT_EQ(canvasImage(), before);
}

TEST_F(FilesTest, RevertReloadsTheCurrentFileOnYesOnly)
{
    // An all-zero texture of full length, opened so that it becomes the current file.
    const QString texture = write(QStringLiteral("plane.r8"), QByteArray(textureBytes, '\0'));
    open(texture);
    const QImage painted = markCanvas();
    // Answering No shows only the question; takeMessages joins each message as "title: text".
    revert(MessageAnswer::No);
    EXPECT_EQ(takeMessages(), QStringLiteral("Revert: Revert to last saved version of texture?"));
    EXPECT_EQ(canvasImage(), painted);

    // The file on disk is rewritten, so Revert can only show the changed byte if it reads the disk
    // again.
    QByteArray changed(textureBytes, '\0');
    changed[0] = static_cast<char>(200);
    write(QStringLiteral("plane.r8"), changed);
    revert(MessageAnswer::Yes);
    EXPECT_EQ(canvasPixel(20, 20), classicBlack);
    EXPECT_EQ(canvasPixel(255, 255), classicWhite);
    // The second message is the warning raised by reading the changed bytes.
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].title, QStringLiteral("Warning!"));
    // The caption after Revert has no asterisk, because the canvas now matches the file.
    EXPECT_EQ(caption(), QStringLiteral("Pelmora Lite - plane.r8"));
    EXPECT_EQ(dialogs.waitCursorShown, 1); // Open's only
}

TEST_F(FilesTest, RevertAfterSaveReloadsTheSavedFileWithLiteInTheCaption)
{
    fillSurface(state().document.canvas, toRgb(state().fsPalette.colour(3)));
    // Saving switches the caption to "Pelmora - "; the Revert below switches it back to "Pelmora
    // Lite - ".
    save(path(QStringLiteral("saved.txr")));
    EXPECT_EQ(caption(), QStringLiteral("Pelmora - saved.txr"));
    markCanvas();
    revert(MessageAnswer::Yes);
    EXPECT_EQ(canvasPixel(20, 20), state().fsPalette.colour(3));
    EXPECT_EQ(caption(), QStringLiteral("Pelmora Lite - saved.txr"));
}

TEST_F(FilesTest, RevertAfterTheStartUpLoadHasAnEmptyTitle)
{
    // A separate window is started from a command line, because start-up loads leave the title
    // empty.
    ScriptedDialogs startDialogs;
    MainWindow started(startDialogs);
    ASSERT_TRUE(started.start(write(QStringLiteral("cmd line.r8"), countingTexture())));
    fillSurface(started.state().document.canvas, 0);
    startDialogs.answers = {MessageAnswer::Yes};
    // "Discard" answers the unsaved-changes question that the cleared canvas raises.
    startDialogs.choices = {QStringLiteral("Discard")};
    // Clicking the real button checks that the UI is wired to Revert, not only that the command
    // works.
    QTest::mouseClick(started.findChild<QPushButton*>(controls::revertButton), Qt::LeftButton);
    EXPECT_EQ(started.state().document.canvas.point(0, 0), state().fsPalette.ink(127));
    // The empty title gives a caption ending in "- ".
    EXPECT_EQ(shownCaption(started), QStringLiteral("Pelmora Lite - "));
}

TEST_F(FilesTest, RevertRefusalsKeepTheCanvas)
{
    // Each case makes the opened file unreadable or the wrong size after it was opened, and gives
    // the start of the message Revert should show.
    const struct {
        const char* what;
        std::function<void()> make;
        QString expected;
    } cases[] = {
        {"a bitmap deleted since",
         [&] {
             QImage picture(4, 4, QImage::Format_RGB32);
             picture.fill(Qt::red);
             open(write(QStringLiteral("skin.bmp"), encodeBitmap(picture)));
             QFile::remove(path(QStringLiteral("skin.bmp")));
         },
         QStringLiteral("Error opening file!: The picture skin.bmp cannot be opened: ")},
        {"a file that grew",
         [&] {
             open(write(QStringLiteral("grow.r8"), countingTexture()));
             write(QStringLiteral("grow.r8"), countingTexture() + "x");
         },
         QStringLiteral("Pelmora Lite: ") + badSizeText},
        {"a file deleted since",
         [&] {
             open(write(QStringLiteral("gone.r8"), countingTexture()));
             QFile::remove(path(QStringLiteral("gone.r8")));
         },
         QStringLiteral("Error opening file!: ") + errorNumberText(ENOENT)},
    };
    // The cases share one window, and each make() opens its own file first, so each Revert targets
    // a different current path.
    for (const auto& [what, make, expected] : cases) {
        make();
        const QImage before = markCanvas();
        const QString captionBefore = caption();
        // Clears the messages from make(), so that only the messages from Revert are compared.
        takeMessages();
        revert(MessageAnswer::Yes);
        // The start of the message: a picture's ends with the reader's reason.
        const QString messages = takeMessages();
        EXPECT_TRUE(messages.startsWith(QStringLiteral("Revert: Revert to last saved version of texture?\n") + expected))
            << what << ": " << messages.toStdString();
        EXPECT_EQ(canvasImage(), before) << what;
        EXPECT_EQ(caption(), captionBefore) << what;
    }
}

// A picture opened is the current file, and Revert reads it again as Open
// did: never as texture bytes, not even a PNG that happens to be 65,536
// bytes long, which would have filled the canvas with its bytes under a
// caption saying nothing was changed.
TEST_F(FilesTest, RevertReadsAPictureAgainAsOpenDid)
{
    // A small PNG built in memory, with one pixel at (2,3) in a different palette colour.
    QImage picture(6, 5, QImage::Format_RGB32);
    picture.fill(toRgb(state().fsPalette.colour(40)));
    picture.setPixel(2, 3, toRgb(state().fsPalette.colour(90)));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(picture.save(&buffer, "PNG"));
    // The PNG is tried at its own length and padded to a texture's length, so Revert cannot choose
    // how to read the file by its size.
    for (const int length : {int(png.size()), textureBytes}) {
        SCOPED_TRACE(length);
        // Bytes past the end of a PNG are left alone by its readers.
        open(write(QStringLiteral("logo.png"), png + QByteArray(length - png.size(), '\0')));
        const QImage opened = canvasImage();
        ASSERT_EQ(canvasPixel(2, 3), state().fsPalette.colour(90));
        const QImage painted = markCanvas();
        // Making the drawing an undo step lets the undo below bring the painted canvas back.
        commitStep(state().document, QStringLiteral("Draw"));
        takeMessages();
        revert(MessageAnswer::Yes);
        EXPECT_EQ(takeMessages(), QStringLiteral("Revert: Revert to last saved version of texture?"));
        EXPECT_EQ(canvasImage(), opened);
        EXPECT_EQ(caption(), QStringLiteral("Pelmora Lite - logo.png"));
        // Revert is recorded as its own undo step.
        EXPECT_EQ(state().document.history.undoName(), QStringLiteral("Revert"));
        state().document.history.undo();
        // Undoing directly on the history does not update the window, so refresh is needed before
        // the caption is checked.
        window->refresh();
        EXPECT_EQ(canvasImage(), painted);
        // After the undo the canvas differs from the file again, so the caption shows an asterisk.
        EXPECT_EQ(caption(), QStringLiteral("Pelmora Lite - logo.png*"));
    }
}
