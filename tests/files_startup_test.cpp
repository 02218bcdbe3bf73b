/*
 * Tests start-up through MainWindow::start. The whole command line is taken as one file path,
 * resolved against the working folder at start-up. The Started helper runs start-up as main()
 * does, using scripted dialogs, and records whether loading succeeded. The tests check the canvas,
 * the caption, the absolute current path, and the messages start-up shows. They also check that
 * later Save and Revert act on the resolved file, and that extra names are listed but not opened.
 * A failed load shows one message with an error number, and start returns false.
 */
#include "core/palette_snap.h"
#include "core/picture_fit.h"
#include "files/revert_command.h"
#include "files/save_command.h"
#include "files_fixture.h"

#include <sys/stat.h>

namespace {

// Runs to the end of start-up with `commandLine`, as main() does.
struct Started {
    // dialogs is declared before window because members are built in declaration order and the
    // window takes the dialogs at construction.
    ScriptedDialogs dialogs;
    MainWindow window {dialogs};
    bool loaded = false;

    explicit Started(const QString& commandLine, const QStringList& notOpened = {})
    {
        // When start returns false, main() would end the program.
        loaded = window.start(commandLine, notOpened);
    }
    EditorState& state() { return window.state(); }
};

} // namespace

TEST_F(FilesTest, StartUpLoadsTheWholeCommandLineAsOnePath)
{
    QByteArray bytes = countingTexture();
    bytes[0] = 5;
    const QString previousFolder = QDir::currentPath();
    // Changing the working folder makes the relative names below resolve inside the test folder;
    // it is restored at the end of the test.
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    const struct {
        const char* what;
        QString commandLine;
    } cases[] = {
        {"spaces", write(QStringLiteral("my  cessna skin.r8"), bytes)},
        {"letters beyond ASCII", write(QStringLiteral("Flugzeug Übung ÆØÅ ÿ.0af"), bytes)},
        {"a leading dash", (write(QStringLiteral("-dash.txr"), bytes), QStringLiteral("-dash.txr"))},
        {"65,537 bytes, of which the first 65,536 count", write(QStringLiteral("long.r8"), bytes + "x")},
    };
    for (const auto& [what, commandLine] : cases) {
        Started started(commandLine);
        EXPECT_TRUE(started.loaded) << what;
        EXPECT_TRUE(started.dialogs.messages.empty()) << what;
        EXPECT_EQ(started.state().document.canvas.point(255, 255), 0x282828) << what;
        EXPECT_EQ(started.state().document.canvas.point(0, 0), started.state().fsPalette.ink(127)) << what;
        EXPECT_EQ(shownCaption(started.window), QStringLiteral("Pelmora Lite - ") + commandLine) << what;
        // The stored path is absolute even though the command line was relative.
        EXPECT_EQ(started.state().document.currentPath, QDir(folder.path()).absoluteFilePath(commandLine)) << what;
        // Start-up leaves the title empty, while the caption shows the command line as given.
        EXPECT_EQ(started.state().document.currentTitle, QString()) << what;
        // Unlike Open, start-up shows no wait cursor.
        EXPECT_EQ(started.dialogs.waitCursorShown, 0) << what;
    }
    QDir::setCurrent(previousFolder);
}

// A path relative to the folder the editor started in names the same file
// for the whole run: Save proposes it and writes onto it, Revert reads it,
// wherever the working folder is by then.
TEST_F(FilesTest, ARelativeCommandLinePathIsTheFileSaveAndRevertActOn)
{
    QDir(folder.path()).mkdir(QStringLiteral("files"));
    const QString file = write(QStringLiteral("files/plane.oaf"), countingTexture());
    const QString previousFolder = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    Started started(QStringLiteral("files/plane.oaf"));
    // The working folder is restored before Revert and Save, so both must use the stored absolute
    // path instead of the relative name.
    QDir::setCurrent(previousFolder);
    ASSERT_TRUE(started.loaded);
    EXPECT_EQ(started.state().document.currentPath, file);
    EXPECT_EQ(shownCaption(started.window), QStringLiteral("Pelmora Lite - files/plane.oaf"));
    EXPECT_EQ(started.state().view.recentFiles.value(0), file);

    // Revert, after painting, reads the file again.
    Surface& canvas = started.state().document.canvas;
    canvas.filledBox(0, 0, 20, 20, 0x40FF40);
    started.dialogs.answers = {MessageAnswer::Yes};
    started.dialogs.choices = {QStringLiteral("Discard")};
    revertCommand(started.state());
    EXPECT_TRUE(started.dialogs.messages.size() == 1 && started.dialogs.questions.size() == 1);
    EXPECT_EQ(canvas.point(0, 0), started.state().fsPalette.ink(127));

    // Save, with the name it proposes taken as it stands, writes onto the file.
    canvas.filledBox(0, 0, 20, 20, 0x40FF40);
    // The first save is cancelled only to record the path the file dialog proposes.
    started.dialogs.files = {std::nullopt};
    EXPECT_EQ(saveCommand(started.state()), SaveOutcome::Cancelled);
    ASSERT_EQ(started.dialogs.fileDialogStartPaths.size(), 1u);
    const QString proposed = started.dialogs.fileDialogStartPaths[0];
    EXPECT_EQ(proposed, file);
    started.dialogs.files = {proposed};
    EXPECT_EQ(saveCommand(started.state()), SaveOutcome::Saved);
    EXPECT_NE(readAll(file), countingTexture());
    // The top of the test folder stays free of files; the save went only into files/.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList {});
}

// Open With on a picture: it comes in as Open brings it, snapped, as the
// background picture, and is the file the caption names and Save proposes.
// Names given beside it are listed, not opened.
TEST_F(FilesTest, APictureOnTheCommandLineOpensAsOpenWouldAndTheRestAreListed)
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(qRgb(10, 200, 30));
    const QString file = path(QStringLiteral("exported skin.png"));
    ASSERT_TRUE(picture.save(file));
    // The second argument holds the names given beside the picture; they appear in one message and
    // are not opened.
    Started started(file, {QStringLiteral("b.r8"), QStringLiteral("c.png")});
    ASSERT_TRUE(started.loaded);
    const Document& document = started.state().document;
    // The expected canvas is built with the same fit (Fit::None) and palette snap that Open uses,
    // with the tool's current snap setting.
    const QImage expected = snapToPalette(fitToCanvas(picture, Fit::None), started.state().fsPalette,
                                          started.state().tool.pictureSnap);
    EXPECT_EQ(document.canvas.drawnImage(), expected);
    EXPECT_EQ(document.canvas.background(), expected);
    EXPECT_EQ(document.currentPath, file);
    EXPECT_EQ(shownCaption(started.window), QStringLiteral("Pelmora Lite - exported skin.png"));
    ASSERT_EQ(started.dialogs.messages.size(), 1u);
    EXPECT_EQ(started.dialogs.messages[0].text,
              QStringLiteral("Pelmora Lite opens one file at a time: exported skin.png is open.  Not opened: "
                             "b.r8, c.png"));

    // A picture that cannot be read gets Open's message, and the program ends.
    Started broken(write(QStringLiteral("broken.png"), QByteArray("not a picture")));
    EXPECT_FALSE(broken.loaded);
    ASSERT_EQ(broken.dialogs.messages.size(), 1u);
    EXPECT_EQ(broken.dialogs.messages[0].title, QStringLiteral("Error opening file!"));
}

TEST_F(FilesTest, StartUpFailureShowsTheMessageAndEndsTheProgram)
{
    QDir(folder.path()).mkdir(QStringLiteral("folder.r8"));
    // A named pipe that no program writes to; start is expected to report it as too short instead
    // of loading it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path(QStringLiteral("pipe.r8"))).constData(), 0600), 0);
    const struct {
        const char* what;
        QString commandLine;
        int errorNumber;
    } cases[] = {
        {"1,000 bytes", write(QStringLiteral("small.r8"), QByteArray(1000, 3)), ENODATA},
        {"65,535 bytes", write(QStringLiteral("short.r8"), QByteArray(65535, 3)), ENODATA},
        {"an empty file", write(QStringLiteral("empty.r8"), {}), ENODATA},
        {"a missing file", path(QStringLiteral("missing.r8")), ENOENT},
        {"quotes are part of the path", QLatin1Char('"') + write(QStringLiteral("q.r8"), countingTexture()) + QLatin1Char('"'),
         ENOENT},
        {"a folder", path(QStringLiteral("folder.r8")), EISDIR},
        {"a pipe nobody writes to", path(QStringLiteral("pipe.r8")), ENODATA},
    };
    for (const auto& [what, commandLine, errorNumber] : cases) {
        Started started(commandLine);
        EXPECT_FALSE(started.loaded) << what;
        ASSERT_EQ(started.dialogs.messages.size(), 1u) << what;
        const ShownMessage& shown = started.dialogs.messages[0];
        EXPECT_EQ(shown.text, QStringLiteral("Bad commandstring or file\r\nError number: ") + numberText(errorNumber)
                      + QStringLiteral(" has occurred. Sorry!"))
            << what;
        EXPECT_EQ(shown.title, QStringLiteral("Error opening file!")) << what;
        EXPECT_EQ(shown.icon, MessageIcon::Exclamation) << what;
    }
    // The number for a file that ends early, as people read it.
    Started small(path(QStringLiteral("small.r8")));
    EXPECT_EQ(small.dialogs.messages[0].text,
              QStringLiteral("Bad commandstring or file\r\nError number:  61 has occurred. Sorry!"));
}

TEST_F(FilesTest, StartUpWithSceneryColoursWarnsOnceAfterLoading)
{
    QByteArray bytes(textureBytes, '\0');
    // One byte set to 255 is enough for start-up to load the file and then show a single warning.
    bytes[100] = static_cast<char>(255);
    Started started(write(QStringLiteral("scenery.r8"), bytes));
    EXPECT_TRUE(started.loaded);
    ASSERT_EQ(started.dialogs.messages.size(), 1u);
    EXPECT_EQ(started.dialogs.messages[0].title, QStringLiteral("Warning!"));
}
