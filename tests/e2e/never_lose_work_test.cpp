/*
 * Drives the editor under the test display to check that painted work survives undo, dismissed
 * questions, a kill and a killed save. Each test starts the editor, paints through paintBox or a
 * drag, then polls canvasShows, titleIs and recoveryFileKept inside waitUntil, since the editor is
 * a separate process. The blank field is the picture paintBox paints over: SetUp makes it white,
 * and tests that open a texture replace it before painting. LockedFolder and an strace command
 * line let one test kill the editor inside a save at a chosen system call.
 */
#include "e2e_fixture.h"
#include "texture_files.h"

#include <QDirIterator>
#include <unistd.h>

// The positions are the fixture's own: the suite is compiled in batches, and
// other files name theirs alike.
class NeverLoseWork : public EndToEnd {
protected:
    // A screen that holds the window at View 2x, which one test chooses.
    NeverLoseWork()
        : EndToEnd(QSize(1280, 1024))
    {
    }

    static constexpr QPoint fillBoxButton {280 + 28, 216 + 12};
    static constexpr QPoint exitButton {5040 / 15 + 20, 3240 / 15 + 10};

    // Turns a canvas pixel into the form position that editor->click takes by offsetting it with
    // the canvas's origin, so (20, 30) becomes canvasOrigin + (20, 30).
    static QPoint onCanvas(int x, int y) { return EditorProcess::canvasOrigin + QPoint(x, y); }

    // A black filled box from (20, 30) to (60, 50): the default colour.
    QImage paintBox()
    {
        // The fill box tool takes two clicks as opposite corners. The expected image counts both
        // corners in, so the box covers 41 columns (20 to 60) by 21 rows (30 to 50), which is 861
        // pixels.
        editor->click(fillBoxButton);
        editor->click(onCanvas(20, 30));
        editor->click(onCanvas(60, 50));
        // Copies blank at call time, so a test that loads a texture must set blank first, as the
        // kill and in-place save tests do.
        QImage expected = blank;
        for (int y = 30; y <= 50; ++y)
            for (int x = 20; x <= 60; ++x)
                expected.setPixel(x, y, 0xFF000000);
        return expected;
    }

    // Compares once, with no waiting. firstDifference gives an empty string on a match, so callers
    // wrap this in waitUntil to let the editor catch up.
    bool canvasShows(const QImage& expected) const
    {
        return texture::firstDifference(editor->canvas(), expected).empty();
    }

    bool titleIs(const QString& title) const { return editor->title(editor->window()) == title; }

    // Searches dataHome to any depth, so any recovery file counts wherever under it the editor
    // keeps one. The result is true as soon as one exists.
    bool recoveryFileKept() const
    {
        QDirIterator files(dataHome.path(), {QStringLiteral("*.recovery")}, QDir::Files, QDirIterator::Subdirectories);
        return files.hasNext();
    }

    void SetUp() override
    {
        // The base fixture is set up first, before blank is made. blank is a 256 by 256 white
        // image, which the tests compare against a freshly started canvas.
        EndToEnd::SetUp();
        blank = QImage(256, 256, QImage::Format_RGB32);
        blank.fill(0xFFFFFFFF);
    }

    QImage blank;
};

TEST_F(NeverLoseWork, UndoAndRedoKeysGiveBackTheCanvas)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    const QImage painted = paintBox();
    ASSERT_TRUE(waitUntil([&] { return canvasShows(painted); })) << keepScreenshot(QStringLiteral("undo-painted"));
    EXPECT_TRUE(titleIs(QStringLiteral("Pelmora Lite*")));

    // Keys go to the focused window, so the main window is focused first. Each row holds a key,
    // the canvas it must bring back and the caption after it. The rows keep references to blank
    // and painted, which outlive the loop. Both Ctrl+Y and Ctrl+Shift+Z are checked as redo, and
    // the caption's trailing asterisk must come and go with the box.
    editor->focus(editor->window());
    const struct {
        const char* keys;
        const QImage& expected;
        const char* title;
    } presses[] = {
        {"ctrl+z", blank, "Pelmora Lite"},
        {"ctrl+y", painted, "Pelmora Lite*"},
        {"ctrl+z", blank, "Pelmora Lite"},
        {"ctrl+shift+z", painted, "Pelmora Lite*"},
    };
    for (const auto& press : presses) {
        editor->key(QString::fromLatin1(press.keys));
        EXPECT_TRUE(waitUntil([&] { return canvasShows(press.expected); }))
            << press.keys << "; " << keepScreenshot(QStringLiteral("undo-keys"));
        EXPECT_TRUE(waitUntil([&] { return titleIs(QString::fromLatin1(press.title)); }))
            << press.keys << ": " << editor->title(editor->window()).toStdString();
    }
}

TEST_F(NeverLoseWork, ClosingWithUnsavedWorkAsksAndCancelKeepsItOpen)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    const QImage painted = paintBox();
    ASSERT_TRUE(waitUntil([&] { return canvasShows(painted); })) << keepScreenshot(QStringLiteral("close-painted"));

    // Closing through the window manager, not the Exit control, must raise the unsaved-changes
    // question naming Untitled.
    editor->close(editor->window());
    auto question = editor->waitForWindow(QStringLiteral("^Unsaved changes$"));
    ASSERT_TRUE(question) << keepScreenshot(QStringLiteral("close-question"));
    EXPECT_TRUE(editor->messageText(*question).contains(QStringLiteral("Save changes to Untitled?")));
    editor->focus(*question);
    editor->key(QStringLiteral("Escape")); // Cancel
    // Waits for the question to go before checking that the process still runs, so the check
    // follows the answer instead of racing it.
    ASSERT_TRUE(waitUntil([&] { return !editor->findWindow(QStringLiteral("^Unsaved changes$")); }));
    EXPECT_TRUE(editor->running());
    EXPECT_TRUE(canvasShows(painted)) << keepScreenshot(QStringLiteral("close-cancelled"));

    editor->close(editor->window());
    question = editor->waitForWindow(QStringLiteral("^Unsaved changes$"));
    ASSERT_TRUE(question) << keepScreenshot(QStringLiteral("close-question-again"));
    editor->focus(*question);
    // Discard ends the program, and the recovery file written for the box must be gone with it.
    editor->key(QStringLiteral("alt+d")); // Discard
    EXPECT_TRUE(editor->waitForExit()) << keepScreenshot(QStringLiteral("close-discarded"));
    EXPECT_FALSE(recoveryFileKept());
}

// Exit's question closed with Escape or with its close control answers
// neither Yes nor No: the editor stays open with the work and its recovery
// file. Only No lets the work go.
TEST_F(NeverLoseWork, ExitQuestionClosedWithoutAnAnswerKeepsTheWork)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    const QImage painted = paintBox();
    ASSERT_TRUE(waitUntil([&] { return canvasShows(painted); })) << keepScreenshot(QStringLiteral("exit-painted"));
    // Waiting for the recovery file first means its presence after each dismissal shows it was
    // kept, not merely written late.
    ASSERT_TRUE(waitUntil([&] { return recoveryFileKept(); }));

    const QString exitQuestion = QStringLiteral("^Exit texture Editor$");
    // The first pass dismisses with Escape and the second with the question's close control. Both
    // must leave the editor running, the box on the canvas, the asterisk in the caption and the
    // recovery file in place.
    for (const bool escape : {true, false}) {
        editor->click(exitButton);
        const auto question = editor->waitForWindow(exitQuestion);
        ASSERT_TRUE(question) << keepScreenshot(QStringLiteral("exit-question"));
        if (escape) {
            editor->focus(*question);
            editor->key(QStringLiteral("Escape"));
        } else {
            editor->close(*question);
        }
        ASSERT_TRUE(waitUntil([&] { return !editor->findWindow(exitQuestion); }))
            << (escape ? "Escape" : "close") << "; " << keepScreenshot(QStringLiteral("exit-question-stays"));
        EXPECT_TRUE(editor->running()) << (escape ? "Escape" : "close");
        EXPECT_TRUE(canvasShows(painted)) << keepScreenshot(QStringLiteral("exit-dismissed"));
        EXPECT_TRUE(titleIs(QStringLiteral("Pelmora Lite*"))) << editor->title(editor->window()).toStdString();
        EXPECT_TRUE(recoveryFileKept()) << (escape ? "Escape" : "close");
    }

    // Only No ends the program, and it also removes the recovery file.
    editor->click(exitButton);
    const auto question = editor->waitForWindow(exitQuestion);
    ASSERT_TRUE(question) << keepScreenshot(QStringLiteral("exit-question-last"));
    editor->focus(*question);
    editor->key(QStringLiteral("alt+n"));
    EXPECT_TRUE(editor->waitForExit()) << keepScreenshot(QStringLiteral("exit-no"));
    EXPECT_FALSE(recoveryFileKept());
}

// The README tells people where to find their recovery files and settings:
// the editor writes them there.
TEST_F(NeverLoseWork, TheFoldersTheReadmeNamesAreTheOnesWrittenTo)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    paintBox();
    // The recovery file must sit in the exact folder under dataHome that the README names relative
    // to the home folder.
    ASSERT_TRUE(waitUntil([&] { return recoveryFileKept(); })) << keepScreenshot(QStringLiteral("folders-painted"));
    const QDir recovery(dataHome.filePath(QStringLiteral("Pelmora/Pelmora Lite/recovery")));
    EXPECT_FALSE(recovery.entryList({QStringLiteral("*.recovery")}, QDir::Files).isEmpty()) << recovery.path().toStdString();

    // A file dialog, and a setting: View -> 2x.
    editor->focus(editor->window());
    // Ctrl+S on untitled work opens Save As. Opening and cancelling it exercises the toolkit's
    // dialog, whose QtProject.conf is expected after exit.
    editor->key(QStringLiteral("ctrl+s"));
    const auto dialog = editor->waitForWindow(QStringLiteral("^Save As$"));
    ASSERT_TRUE(dialog) << keepScreenshot(QStringLiteral("folders-no-dialog"));
    editor->focus(*dialog);
    editor->key(QStringLiteral("Escape"));
    ASSERT_TRUE(waitUntil([&] { return !editor->findWindow(QStringLiteral("^Save As$")); }));
    editor->focus(editor->window());
    editor->key(QStringLiteral("alt+v"));
    editor->key(QStringLiteral("2"));
    // The window's width reaching twice the form's confirms View 2x took effect before exit, so
    // the setting is in force when the editor stores its settings.
    ASSERT_TRUE(waitUntil([&] { return editor->geometry(editor->window()).width() >= 2 * EditorProcess::formSize.width(); }))
        << keepScreenshot(QStringLiteral("folders-scale"));
    ASSERT_NO_FATAL_FAILURE(exitWithoutSaving());

    const QDir settings(editor->settingsFolder());
    EXPECT_TRUE(settings.exists(QStringLiteral("Pelmora/Pelmora Lite.conf")));
    EXPECT_TRUE(settings.exists(QStringLiteral("QtProject.conf")));
    // Each path the README quotes in backticks must appear there literally, so moving one of these
    // folders without changing the README fails here.
    QFile readme(QStringLiteral(PELMORA_SOURCE_DIR "/README.md"));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll());
    for (const char* named : {"`~/.local/share/Pelmora/Pelmora Lite/recovery/`", "`~/.config/Pelmora/Pelmora Lite.conf`",
                              "`~/.config/QtProject.conf`"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(named))) << named;
}

TEST_F(NeverLoseWork, WorkOfAKilledEditorIsRestoredPixelForPixel)
{
    // Bytes from texture::randomBytes are opened, so recovery has to bring back a real texture
    // rather than a white canvas. blank becomes its picture before paintBox runs.
    const QByteArray bytes = texture::randomBytes(6);
    ASSERT_TRUE(texture::write(path(QStringLiteral("plane.0af")), bytes));
    ASSERT_NO_FATAL_FAILURE(startEditor({path(QStringLiteral("plane.0af"))}));
    blank = texture::picture(bytes);
    const QImage painted = paintBox();
    ASSERT_TRUE(waitUntil([&] { return canvasShows(painted); })) << keepScreenshot(QStringLiteral("kill-painted"));
    ASSERT_TRUE(waitUntil([&] { return recoveryFileKept(); }));
    // The editor is killed only after the recovery file appears, so that file is the only record
    // of the box.
    editor->kill();

    ASSERT_NO_FATAL_FAILURE(startEditor());
    const auto question = editor->waitForWindow(QStringLiteral("^Recover unsaved work$"));
    ASSERT_TRUE(question) << keepScreenshot(QStringLiteral("recover-question"));
    EXPECT_TRUE(editor->messageText(*question).contains(QStringLiteral("plane.0af")));
    editor->focus(*question);
    // Alt+R chooses Recover. The restored work keeps the file's full path in the caption and still
    // carries the asterisk, as it has not been saved.
    editor->key(QStringLiteral("alt+r"));
    ASSERT_TRUE(waitUntil([&] { return !editor->findWindow(QStringLiteral("^Recover unsaved work$")); }));
    EXPECT_TRUE(waitUntil([&] { return canvasShows(painted); }))
        << texture::firstDifference(editor->canvas(), painted) << "; " << keepScreenshot(QStringLiteral("recovered"));
    EXPECT_TRUE(titleIs(QStringLiteral("Pelmora Lite - ") + path(QStringLiteral("plane.0af")) + QLatin1Char('*')))
        << editor->title(editor->window()).toStdString();
}

namespace {

// Lets a folder take no new files while it lives: immutable for root
// (chattr +i), without write permission for anyone else.
class LockedFolder {
public:
    // m_root is fixed here so the destructor undoes the lock the same way it was made. Root gets
    // chattr +i, because permission bits do not stop root from creating files. Anyone else gets
    // owner read and search only, with no write.
    explicit LockedFolder(const QString& path)
        : m_path(path)
        , m_root(::geteuid() == 0)
    {
        // held is true only when chattr exits with status 0 or setPermissions succeeds. The test
        // skips when it is false.
        held = m_root ? QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path}) == 0
                      : QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
    }
    // Unlocks the folder so the test's folder can be removed afterwards. For a non-root user it
    // sets owner read, write and search, whatever mode the folder had before.
    ~LockedFolder()
    {
        if (m_root)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_path});
        else
            QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Not copyable, because a copy would undo the lock when destroyed while the original still
    // relied on it.
    LockedFolder(const LockedFolder&) = delete;
    LockedFolder& operator=(const LockedFolder&) = delete;

    bool held = false;

private:
    QString m_path;
    bool m_root;
};

} // namespace

// A save in place (the file may be written, its folder takes no new files)
// killed after the new bytes went in but before the save made sure of them:
// the next start offers the copy kept before it, and Yes puts the old file
// back. strace sends the SIGKILL as the editor enters its first fsync of
// that very file, so the kill falls inside the save every time, with no
// waiting on a clock.
TEST_F(NeverLoseWork, AnInPlaceSaveKilledPartWayOffersTheOldFileAtTheNextStart)
{
    // Runs strace on true as a probe. A missing tool, or a system that forbids tracing, gives a
    // non-zero status and skips the test rather than failing it.
    if (QProcess::execute(QStringLiteral("strace"), {QStringLiteral("-qq"), QStringLiteral("-o"),
                                                       QStringLiteral("/dev/null"), QStringLiteral("true")})
        != 0)
        GTEST_SKIP() << "strace is missing or may not trace here";
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("shared")));
    const QByteArray old = texture::randomBytes(8);
    // The old file is written before the folder is locked, since the locked folder takes no new
    // files.
    ASSERT_TRUE(texture::write(path(QStringLiteral("shared/livery.oaf")), old));
    // strace matches a descriptor by the file's canonical path.
    const QString target = QFileInfo(path(QStringLiteral("shared/livery.oaf"))).canonicalFilePath();
    const LockedFolder locked(path(QStringLiteral("shared")));
    if (!locked.held)
        GTEST_SKIP() << "cannot make a folder that takes no new files";
    // (Not with --seccomp-bpf: strace 6.1 then injects nothing under -P.)
    const QStringList killAtFsync {QStringLiteral("strace"), QStringLiteral("-f"), QStringLiteral("-qq"),
        QStringLiteral("-o"), QStringLiteral("/dev/null"), QStringLiteral("-P"), target, QStringLiteral("-e"),
        QStringLiteral("trace=fsync,fdatasync"), QStringLiteral("-e"), QStringLiteral("inject=fsync,fdatasync:signal=KILL"),
        QStringLiteral("--")};
    // In the strace line, -f follows every thread and child, while -qq and -o /dev/null silence
    // it. -P limits it to calls on target, the inject rule turns fsync or fdatasync on that file
    // into SIGKILL so the first one ends the editor, and -- ends strace's own options.
    ASSERT_NO_FATAL_FAILURE(startEditor({target}, false, {}, killAtFsync));
    blank = texture::picture(old);
    const QImage painted = paintBox();
    ASSERT_TRUE(waitUntil([&] { return canvasShows(painted); })) << keepScreenshot(QStringLiteral("in-place-painted"));

    editor->focus(editor->window());
    editor->key(QStringLiteral("alt+s"));
    const QString saveAs = QStringLiteral("^Save As$");
    const auto dialog = editor->waitForWindow(saveAs);
    ASSERT_TRUE(dialog) << keepScreenshot(QStringLiteral("in-place-no-dialog"));
    editor->focus(*dialog);
    // Typing the path the editor already has open makes this a save over that same file.
    editor->type(target);
    editor->key(QStringLiteral("Return"));
    // The toolkit's question before it replaces a file, then the editor's
    // before it writes in place.
    QStringList windows;
    // The second Save As window is the replace question. Removing the dialog from the list leaves
    // only the question, which is answered with Yes.
    ASSERT_TRUE(waitUntil([&] { return (windows = editor->findWindows(saveAs)).size() == 2; }))
        << keepScreenshot(QStringLiteral("in-place-no-replace-question"));
    windows.removeAll(*dialog);
    editor->focus(windows.constFirst());
    editor->key(QStringLiteral("alt+y"));
    const auto inPlace = editor->waitForWindow(QStringLiteral("^Save$"));
    ASSERT_TRUE(inPlace) << keepScreenshot(QStringLiteral("in-place-no-question"));
    // The editor's own question says the folder rules out a safe save, and Yes writes in place.
    EXPECT_TRUE(editor->messageText(*inPlace).contains(QStringLiteral("does not allow a safe save")));
    editor->focus(*inPlace);
    editor->key(QStringLiteral("alt+y"));
    // The process ending here is the SIGKILL from strace. The changed bytes checked next show that
    // the write went in before the kill.
    ASSERT_TRUE(editor->waitForExit()) << keepScreenshot(QStringLiteral("in-place-not-killed"));
    // Killed with the new bytes written over the old.
    ASSERT_NE(texture::read(target), old);

    // A plain restart, without strace, must notice the unfinished save of target and, on Yes, put
    // the old bytes back.
    ASSERT_NO_FATAL_FAILURE(startEditor());
    const auto question = editor->waitForWindow(QStringLiteral("^Unfinished save$"));
    ASSERT_TRUE(question) << keepScreenshot(QStringLiteral("unfinished-save-question"));
    EXPECT_TRUE(editor->messageText(*question).contains(target)) << editor->messageText(*question).toStdString();
    editor->focus(*question);
    editor->key(QStringLiteral("alt+y"));
    EXPECT_TRUE(waitUntil([&] { return texture::read(target) == old; }))
        << keepScreenshot(QStringLiteral("unfinished-save-answered"));
}

TEST_F(NeverLoseWork, AFastDragLeavesNoGap)
{
    // Each drag spans 231 pixels, and the expected image has every pixel of both lines black. The
    // stroke must therefore join the points between pointer positions, not just mark the ones it
    // is given; the lines cross at (128, 100).
    ASSERT_NO_FATAL_FAILURE(startEditor());
    editor->drag(onCanvas(10, 100), onCanvas(240, 100));
    editor->drag(onCanvas(128, 10), onCanvas(128, 240));
    QImage expected = blank;
    for (int along = 10; along <= 240; ++along) {
        expected.setPixel(along, 100, 0xFF000000);
        expected.setPixel(128, along, 0xFF000000);
    }
    EXPECT_TRUE(waitUntil([&] { return canvasShows(expected); }))
        << texture::firstDifference(editor->canvas(), expected) << "; " << keepScreenshot(QStringLiteral("fast-drag"));
}
