/*
 * Opens a texture with Ctrl+O, saves a copy with Ctrl+Shift+S, then leaves through the fixture's
 * exit step, checking each caption on the way.
 */
#include "e2e_fixture.h"
#include "texture_files.h"

// Ctrl+O, Ctrl+Shift+S and Ctrl+Q pressed on a real keyboard reach their
// commands, beside the access keys.
TEST_F(EndToEnd, StandardKeysOpenSaveAsAndExit)
{
    const QByteArray bytes = texture::randomBytes(5);
    ASSERT_TRUE(texture::write(path(QStringLiteral("plane.0af")), bytes));
    ASSERT_NO_FATAL_FAILURE(startEditor());

    ASSERT_NO_FATAL_FAILURE(chooseFile(QStringLiteral("ctrl+o"), QStringLiteral("Open"), path(QStringLiteral("plane.0af"))));
    ASSERT_TRUE(waitForCaption(QStringLiteral("Pelmora Lite - plane.0af"))) << keepScreenshot(QStringLiteral("opened"));
    ASSERT_NO_FATAL_FAILURE(
        chooseFile(QStringLiteral("ctrl+shift+s"), QStringLiteral("Save As"), path(QStringLiteral("copy.0af"))));
    ASSERT_TRUE(waitForCaption(QStringLiteral("Pelmora - copy.0af"))) << keepScreenshot(QStringLiteral("saved"));
    // A texture saved unchanged under a new name must hold exactly the bytes written.
    EXPECT_EQ(texture::read(path(QStringLiteral("copy.0af"))), bytes);

    ASSERT_NO_FATAL_FAILURE(exitWithoutSaving());
}
