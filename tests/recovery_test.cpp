#include "files/recovery_file.h"
#include "files_fixture.h"
#include "ops/clipboard.h"
#include "texture_samples.h"
#include "ui/control_names.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSysInfo>

namespace {

// An editor started after another one ended, in the same data location.
struct NextStart {
    ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;

    explicit NextStart(const QStringList& choices, const QString& commandLine = {})
    {
        dialogs.choices = {choices.begin(), choices.end()};
        window = std::make_unique<MainWindow>(dialogs);
        started = window->start(commandLine);
    }
    EditorState& state() { return window->state(); }
    QImage canvas() { return state().document.canvas.drawnImage().copy(); }
    bool started = false;
};

} // namespace

class RecoveryTest : public FilesTest {
protected:
    void SetUp() override
    {
        FilesTest::SetUp();
        window->show();
        base = write(QStringLiteral("base.r8"), randomPaletteTexture(9));
    }

    static QStringList recoveryFiles()
    {
        QStringList files;
        for (const QString& name : QDir(recoveryFolder()).entryList({QStringLiteral("*.recovery")}, QDir::Files))
            files << QDir(recoveryFolder()).filePath(name);
        return files;
    }

    // Open, a pasted background and a stroke: the work a crash would lose.
    QImage doWork()
    {
        open(base);
        QImage pasted(300, 40, QImage::Format_RGB32);
        pasted.fill(0x336699);
        QGuiApplication::clipboard()->setImage(pasted);
        click(controls::pasteButton);
        press(controls::canvas, { 100, 100 });
        move(controls::canvas, { 180, 150 }, Qt::LeftButton);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(180, 150), QPointF(180, 150), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(control(controls::canvas), &release);
        waitUntilKept();
        return canvasImage();
    }

    // Steps come at most every two seconds into the file: waits for the last.
    void waitUntilKept()
    {
        const auto kept = [this] {
            const QStringList files = recoveryFiles();
            const auto work = files.size() == 1 ? decodeRecovery(readAll(files[0])) : std::nullopt;
            return work && work->canvas == canvasImage();
        };
        QTRY_VERIFY_WITH_TIMEOUT(kept(), 5000);
    }

    // The editor ends without a word, as in a crash: its window is gone but
    // its recovery file stays.
    void crash() { window.reset(); }

    QString base;
};

TEST_F(RecoveryTest, RestoreBringsBackTheWorkPixelForPixelAndUnsaved)
{
    const QImage work = doWork();
    const QImage background = state().document.canvas.background();
    ASSERT_EQ(recoveryFiles().size(), 1);
    crash();

    NextStart next({QStringLiteral("Restore")});
    ASSERT_EQ(next.dialogs.questions.size(), 1u);
    EXPECT_EQ(next.dialogs.questions[0].title, QStringLiteral("Recover unsaved work"));
    EXPECT_TRUE(next.dialogs.questions[0].text.contains(QStringLiteral("base.r8")));
    EXPECT_EQ(next.dialogs.questions[0].answers, (QStringList {"Restore", "Discard", "Keep for Later"}));
    EXPECT_EQ(next.canvas(), work);
    EXPECT_EQ(next.state().document.canvas.background(), background);
    EXPECT_EQ(next.state().document.currentPath, base);
    EXPECT_EQ(shownCaption(*next.window), QStringLiteral("Pelmora Lite - base.r8*"));
    // The old file is gone; the new editor keeps the work in a file of its own.
    const QStringList files = recoveryFiles();
    ASSERT_EQ(files.size(), 1);
    const auto kept = decodeRecovery(readAll(files[0]));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->canvas, work);
}

TEST_F(RecoveryTest, DiscardDeletesTheWorkAndKeepForLaterOffersItAgain)
{
    doWork();
    crash();
    {
        NextStart later({QStringLiteral("Keep for Later")});
        EXPECT_EQ(later.dialogs.questions.size(), 1u);
        EXPECT_EQ(later.canvas().pixel(0, 0), 0xFFFFFFFF);
        EXPECT_EQ(recoveryFiles().size(), 1);
    }
    NextStart discard({QStringLiteral("Discard")});
    EXPECT_EQ(discard.dialogs.questions.size(), 1u);
    EXPECT_EQ(discard.canvas().pixel(0, 0), 0xFFFFFFFF);
    EXPECT_FALSE(discard.state().document.history.isModified());
    EXPECT_TRUE(recoveryFiles().isEmpty());
}

TEST_F(RecoveryTest, ARunningEditorsWorkIsNeverOfferedOrOverwritten)
{
    doWork();
    NextStart second({});
    EXPECT_TRUE(second.dialogs.questions.empty());
    second.window->show();
    QTest::mouseClick(
        second.window->findChild<QPushButton*>(controls::changeButton), Qt::LeftButton); // Change
    QWidget* canvas = second.window->findChild<QWidget*>(controls::canvas);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(3, 3));
    const QStringList files = recoveryFiles();
    ASSERT_EQ(files.size(), 2);
    EXPECT_NE(decodeRecovery(readAll(files[0]))->canvas, decodeRecovery(readAll(files[1]))->canvas);
}

TEST_F(RecoveryTest, AFileLeftLockedByAProcessThatIsGoneIsOffered)
{
    const QImage work = doWork();
    const QString file = recoveryFiles().value(0);
    ASSERT_FALSE(file.isEmpty());
    const QByteArray bytes = readAll(file);
    crash();
    // What a killed editor leaves: its file and its lock, naming a process
    // id that no process has.
    const QString orphan = QDir(recoveryFolder()).filePath(QStringLiteral("killed.recovery"));
    QFile::rename(file, orphan);
    QFile lock(QDir(recoveryFolder()).filePath(QStringLiteral("killed.lock")));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray("99999999\npelmora\n") + QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();

    NextStart next({QStringLiteral("Restore")});
    EXPECT_EQ(next.dialogs.questions.size(), 1u);
    EXPECT_EQ(next.canvas(), work);
    EXPECT_FALSE(QFile::exists(orphan));
}

TEST_F(RecoveryTest, ACleanSaveOrExitRemovesTheFileAndABrokenOneIsDropped)
{
    doWork();
    ASSERT_EQ(recoveryFiles().size(), 1);
    save(path(QStringLiteral("saved.r8")));
    EXPECT_TRUE(recoveryFiles().isEmpty());

    press(controls::canvas, { 7, 7 });
    waitUntilKept();
    dialogs.answers = {MessageAnswer::No};
    click(controls::exitButton);
    EXPECT_TRUE(recoveryFiles().isEmpty());

    // A file cut short (the crash came in the middle of a write elsewhere) is
    // not offered.
    QDir().mkpath(recoveryFolder());
    QFile broken(QDir(recoveryFolder()).filePath(QStringLiteral("cut.recovery")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write(encodeRecovery(state()).left(1000));
    broken.close();
    NextStart next({});
    EXPECT_TRUE(next.dialogs.questions.empty());
    EXPECT_TRUE(recoveryFiles().isEmpty());
}

TEST_F(RecoveryTest, RestoredWorkComesBeforeTheCommandLineWhichAsksBeforeReplacingIt)
{
    const QImage work = doWork();
    crash();
    const QString other = write(QStringLiteral("other.r8"), countingTexture());
    NextStart kept({QStringLiteral("Restore"), QStringLiteral("Cancel")}, other);
    EXPECT_TRUE(kept.started);
    ASSERT_EQ(kept.dialogs.questions.size(), 2u);
    EXPECT_EQ(kept.dialogs.questions[1].text, QStringLiteral("Save changes to base.r8?"));
    EXPECT_EQ(kept.canvas(), work);
    kept.window.reset();

    NextStart replaced({QStringLiteral("Restore"), QStringLiteral("Discard")}, other);
    EXPECT_EQ(shownCaption(*replaced.window), QStringLiteral("Pelmora Lite - ") + other);
    EXPECT_NE(replaced.canvas(), work);
}

TEST_F(RecoveryTest, StepsInQuickSuccessionAreKeptAtMostEveryTwoSeconds)
{
    open(base);
    press(controls::canvas, { 1, 1 });
    const QStringList files = recoveryFiles();
    ASSERT_EQ(files.size(), 1);
    const QByteArray first = readAll(files[0]);
    press(controls::canvas, { 2, 2 });
    EXPECT_EQ(readAll(files[0]), first);
    // Written once the two seconds are up.
    QTRY_VERIFY_WITH_TIMEOUT(readAll(files[0]) != first, 5000);
    EXPECT_EQ(decodeRecovery(readAll(files[0]))->canvas, canvasImage());
}
