#include "core/floating_drop.h"
#include "files/file_access.h"
#include "files/recovery_file.h"
#include "files_fixture.h"
#include "ops/clipboard.h"
#include "texture_samples.h"
#include "ui/control_names.h"

#include <QClipboard>
#include <QPainter>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QSysInfo>
#include <stdexcept>

namespace {

// An editor started after another one ended, in the same data location.
struct NextStart {
    ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;

    explicit NextStart(const QStringList& choices, const QString& commandLine = {},
                       std::deque<MessageAnswer> answers = {})
    {
        dialogs.choices = {choices.begin(), choices.end()};
        dialogs.answers = std::move(answers);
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

    // Whether `folder` holds one recovery file, and it keeps the canvas as shown.
    bool keepsTheCanvas(const QString& folder)
    {
        const QStringList files = QDir(folder).entryList({QStringLiteral("*.recovery")}, QDir::Files);
        const auto work = files.size() == 1 ? decodeRecovery(readAll(QDir(folder).filePath(files[0]))) : std::nullopt;
        return work && work->canvas.colours == canvasImage();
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

    // The work in this editor's recovery file, while there is one.
    std::optional<RecoveredWork> keptWork()
    {
        const QStringList files = recoveryFiles();
        return files.size() == 1 ? decodeRecovery(readAll(files[0])) : std::nullopt;
    }

    // Steps come at most every two seconds into the file: waits for the last.
    void waitUntilKept()
    {
        const auto kept = [this] {
            const auto work = keptWork();
            return work && work->canvas.colours == canvasImage();
        };
        ASSERT_TRUE(QTest::qWaitFor(kept, 5000));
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
    EXPECT_EQ(kept->canvas.colours, work);
}

// The restored work belongs to its file as it stood when the work was kept:
// Save writes it in place, but asks first when another program has saved the
// file since, as it would have before the crash.
TEST_F(RecoveryTest, RestoredWorkAsksBeforeSavingOverAFileChangedSinceTheCrash)
{
    for (const bool changed : {false, true}) {
        SCOPED_TRACE(changed ? "changed since" : "unchanged");
        const QImage work = doWork();
        crash();
        const QByteArray theirs = randomPaletteTexture(changed ? 31 : 9);
        if (changed) {
            write(QStringLiteral("base.r8"), theirs);
            QFile file(base);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
        }
        NextStart next({QStringLiteral("Restore"), QStringLiteral("Cancel")});
        ASSERT_EQ(next.canvas(), work);
        next.window->findChild<QAction*>(QStringLiteral("saveAction"))->trigger();
        EXPECT_EQ(next.dialogs.questions.size(), changed ? 2u : 1u);
        if (changed)
            EXPECT_EQ(readAll(base), theirs) << "Cancel leaves the other program's file";
        else
            EXPECT_NE(readAll(base), theirs) << "saved in place";
        next.dialogs.choices = {QStringLiteral("Discard")};
        next.window.reset();
        window = std::make_unique<MainWindow>(dialogs);
        window->show();
        write(QStringLiteral("base.r8"), randomPaletteTexture(9));
    }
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

TEST_F(RecoveryTest, ACleanSaveOrExitRemovesTheFile)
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

}

// What cannot be read is never deleted: a damaged file is moved aside, one a
// newer version wrote stays for that version, and the user hears of each.
TEST_F(RecoveryTest, UnreadableRecoveryFilesAreKeptAndReported)
{
    doWork();
    const QByteArray whole = encodeRecovery(state());
    crash();
    QByteArray newer = whole;
    newer[7] = 3; // the version, after the magic number
    const struct {
        const char* name;
        QByteArray bytes;
        bool movedAside;
        const char* says;
    } cases[] = {
        {"cut.recovery", whole.left(1000), true, "could not be read (cut short or damaged)"},
        {"noise.recovery", QByteArray(5000, '\x5A'), true, "could not be read (not a recovery file)"},
        {"newer.recovery", newer, false, "kept by a newer version of Pelmora Lite"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        QFile::remove(QDir(recoveryFolder()).filePath(QLatin1String(row.name)));
        QFile file(QDir(recoveryFolder()).filePath(QLatin1String(row.name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(row.bytes);
        file.close();
        for (const QString& other : recoveryFiles()) {
            if (QFileInfo(other).fileName() != QLatin1String(row.name))
                QFile::remove(other);
        }

        NextStart next({});
        EXPECT_TRUE(next.dialogs.questions.empty());
        ASSERT_EQ(next.dialogs.messages.size(), 1u);
        EXPECT_EQ(next.dialogs.messages[0].title, QStringLiteral("Recover unsaved work"));
        EXPECT_TRUE(next.dialogs.messages[0].text.contains(QLatin1String(row.says)))
            << next.dialogs.messages[0].text.toStdString();
        const QString aside = QDir(recoveryFolder()).filePath(QStringLiteral("unreadable/") + row.name);
        EXPECT_EQ(readAll(row.movedAside ? aside : QDir(recoveryFolder()).filePath(QLatin1String(row.name))),
                  row.bytes);
        if (row.movedAside) {
            EXPECT_TRUE(next.dialogs.messages[0].text.contains(aside)) << next.dialogs.messages[0].text.toStdString();
            EXPECT_TRUE(recoveryFiles().isEmpty());
        }
    }
}

// A crash while the background picture was being kept leaves the canvas
// whole: the canvas comes back, pixel for pixel, without its background.
TEST_F(RecoveryTest, ACanvasWhoseBackgroundIsDamagedIsStillRestored)
{
    const QImage work = doWork();
    const QByteArray whole = encodeRecovery(state());
    const QImage background = state().document.canvas.background();
    const qsizetype canvasEnd = whole.size() - 8 - qsizetype(background.width()) * background.height() * 4;
    crash();
    for (const QByteArray& damaged : {whole.left(canvasEnd + 100), whole + "more"}) {
        for (const QString& file : recoveryFiles())
            QFile::remove(file);
        QFile file(QDir(recoveryFolder()).filePath(QStringLiteral("cut.recovery")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
        file.close();

        NextStart next({QStringLiteral("Restore")});
        ASSERT_EQ(next.dialogs.questions.size(), 1u);
        EXPECT_TRUE(next.dialogs.questions[0].text.contains(QStringLiteral("background picture could not be read")))
            << next.dialogs.questions[0].text.toStdString();
        EXPECT_EQ(next.canvas(), work);
        EXPECT_TRUE(next.state().document.canvas.background().isNull());
        EXPECT_TRUE(next.state().document.history.isModified());
    }
}

// Canvas pixels are opaque whatever the file says.
TEST(RecoveryFile, CanvasPixelsAreReadOpaque)
{
    ScriptedDialogs dialogs;
    EditorState state(dialogs);
    state.document.canvas.setPixel(3, 4, 0x123456);
    QByteArray bytes = encodeRecovery(state);
    // The canvas's pixels end 8 bytes (an empty background's size) before the end.
    for (qsizetype at = bytes.size() - 8 - 1; at > bytes.size() - 8 - 4 * canvasSize * canvasSize; at -= 4)
        bytes[at] = 0;
    const std::optional<RecoveredWork> work = decodeRecovery(bytes);
    ASSERT_TRUE(work);
    // pixel() would add the alpha itself; the stored bytes are what a
    // drawing or a save works with.
    for (int y = 0; y < canvasSize; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(work->canvas.colours.constScanLine(y));
        for (int x = 0; x < canvasSize; ++x)
            ASSERT_EQ(qAlpha(line[x]), 255) << x << ", " << y;
    }
    EXPECT_EQ(work->canvas.colours.pixel(3, 4), 0xFF123456);
}

// Only No, or a save that worked, lets the work go at Exit: a question closed
// without an answer, or a save cancelled, leaves the editor open with the
// work and its recovery file.
TEST_F(RecoveryTest, ExitKeepsTheWorkUnlessNoOrASaveSettledIt)
{
    const QImage work = doWork();
    const QString kept = recoveryFiles().value(0);
    for (const MessageAnswer answer : {MessageAnswer::Dismissed, MessageAnswer::Yes}) {
        dialogs.answers = {answer};
        click(controls::exitButton); // Yes: the Save dialog is cancelled
        EXPECT_TRUE(window->isVisible()) << static_cast<int>(answer);
        EXPECT_EQ(recoveryFiles(), QStringList {kept}) << static_cast<int>(answer);
        EXPECT_EQ(canvasImage(), work) << static_cast<int>(answer);
        EXPECT_TRUE(state().document.history.isModified()) << static_cast<int>(answer);
    }
    dialogs.answers = {MessageAnswer::Yes};
    dialogs.files = {path(QStringLiteral("kept.r8"))};
    click(controls::exitButton);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(recoveryFiles().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("kept.r8"))));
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return readAll(files[0]) != first; }, 5000));
    EXPECT_EQ(decodeRecovery(readAll(files[0]))->canvas.colours, canvasImage());
}

// What floats over the canvas is work the painter sees: it is kept laid into
// the canvas, as a drop would leave it.
TEST_F(RecoveryTest, AFloatingPictureIsKeptAsItWouldDropAndALiftedOneNeverAsItsHole)
{
    const auto keptCanvas = [this] {
        const auto work = keptWork();
        return work ? work->canvas.colours : QImage();
    };
    const auto send = [this](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        QWidget* canvas = control(controls::canvas);
        QMouseEvent event(type, QPointF(at), canvas->mapToGlobal(QPointF(at)), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(canvas, &event);
    };
    open(base);
    press(controls::canvas, {1, 1});
    // The write for this step waits for the two seconds to be up ...
    press(controls::canvas, {2, 2});
    // ... while the Select tool lifts pixels and moves them 30 to the right.
    QTest::keyClick(window.get(), Qt::Key_M);
    send(QEvent::MouseButtonPress, {40, 40}, Qt::LeftButton);
    send(QEvent::MouseMove, {59, 49}, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {59, 49}, Qt::NoButton);
    const QImage before = canvasImage();
    send(QEvent::MouseButtonPress, {45, 45}, Qt::LeftButton);
    send(QEvent::MouseMove, {75, 45}, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {75, 45}, Qt::NoButton);
    ASSERT_TRUE(isFloating(state()));
    QImage shown = before;
    {
        QPainter painter(&shown);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(QRect(40, 40, 20, 10), QColor(toRgb(state().tool.secondaryColour)));
        painter.drawImage(QPoint(70, 40), before.copy(40, 40, 20, 10));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return keptCanvas() == shown; }, 5000));
    // The drop leaves the canvas as it was kept.
    QTest::keyClick(window.get(), Qt::Key_Return);
    EXPECT_EQ(canvasImage(), shown);

    // A picture pasted over a canvas with no other change is work too: kept
    // while it floats, and gone with it.
    save(path(QStringLiteral("saved.r8")));
    ASSERT_TRUE(recoveryFiles().isEmpty());
    QImage logo(2, 1, QImage::Format_RGB32);
    logo.fill(qRgb(0, 0, 0));
    QGuiApplication::clipboard()->setImage(logo);
    QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(isFloating(state()));
    const QPoint at = floatingArea(state()).topLeft();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !keptCanvas().isNull(); }, 5000));
    EXPECT_EQ(keptCanvas().pixel(at), qRgb(0, 0, 0));
    EXPECT_EQ(keptCanvas().pixel(at + QPoint(1, 0)), qRgb(0, 0, 0));
    EXPECT_EQ(keptCanvas().copy(0, 0, 256, at.y()), canvasImage().copy(0, 0, 256, at.y()));
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_TRUE(recoveryFiles().isEmpty());
}

// Sets an environment variable, or unsets it, for as long as it lives.
class EnvironmentSetting {
public:
    EnvironmentSetting(const char* name, const std::optional<QByteArray>& value)
        : m_name(name)
        , m_old(qgetenv(name))
        , m_wasSet(qEnvironmentVariableIsSet(name))
    {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~EnvironmentSetting()
    {
        if (m_wasSet)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    EnvironmentSetting(const EnvironmentSetting&) = delete;
    EnvironmentSetting& operator=(const EnvironmentSetting&) = delete;

private:
    const char* m_name;
    QByteArray m_old;
    bool m_wasSet;
};

// With no recovery folder to be had under the data location (a read-only
// folder, no home, a full disk), the work is kept in the session's runtime
// folder, the user hears of it once, and the next start offers it from there.
TEST_F(RecoveryTest, AnUnwritableRecoveryFolderFallsBackAndSaysSoOnce)
{
    // A file where the data folder would be: nobody, root included, makes a
    // folder under it.
    const QByteArray blocked = write(QStringLiteral("not-a-folder"), "x").toLocal8Bit();
    QTemporaryDir runtime;
    const EnvironmentSetting data("XDG_DATA_HOME", blocked);
    const EnvironmentSetting session("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    open(base);
    press(controls::canvas, {1, 1});
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Crash recovery"));
    const QString fallback = runtime.path() + QStringLiteral("/pelmora-lite-recovery");
    EXPECT_TRUE(dialogs.messages[0].text.contains(fallback)) << dialogs.messages[0].text.toStdString();
    EXPECT_TRUE(dialogs.messages[0].text.contains(qt_error_string(ENOTDIR))) << dialogs.messages[0].text.toStdString();
    press(controls::canvas, {2, 2});
    ASSERT_TRUE(QTest::qWaitFor([&] { return keepsTheCanvas(fallback); }, 5000));
    EXPECT_EQ(dialogs.messages.size(), 1u);
    const QImage work = canvasImage();
    crash();

    NextStart next({QStringLiteral("Restore")});
    EXPECT_EQ(next.dialogs.questions.size(), 1u);
    EXPECT_EQ(next.canvas(), work);
}

// Without a runtime folder the work goes to a folder of the user's own in
// the temporary folder, the one the README names, and the next start finds
// it there.
TEST_F(RecoveryTest, WithoutARuntimeFolderTheWorkIsKeptInTheTemporaryFolder)
{
    const QByteArray blocked = write(QStringLiteral("not-a-folder"), "x").toLocal8Bit();
    QTemporaryDir temporary;
    const EnvironmentSetting data("XDG_DATA_HOME", blocked);
    const EnvironmentSetting session("XDG_RUNTIME_DIR", std::nullopt);
    const EnvironmentSetting temporaryFolder("TMPDIR", temporary.path().toLocal8Bit());
    open(base);
    press(controls::canvas, {1, 1});
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Crash recovery"));
    const QString fallback = temporary.path() + QStringLiteral("/pelmora-lite-recovery-%1").arg(::getuid());
    EXPECT_TRUE(dialogs.messages[0].text.contains(fallback)) << dialogs.messages[0].text.toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return keepsTheCanvas(fallback); }, 5000));
    // Others share the temporary folder: the work is the user's to see.
    EXPECT_EQ(QFileInfo(fallback).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(dialogs.messages.size(), 1u);
    const QImage work = canvasImage();
    crash();

    NextStart next({QStringLiteral("Restore")});
    EXPECT_EQ(next.dialogs.questions.size(), 1u);
    EXPECT_EQ(next.canvas(), work);
}

// A recovery file that exists but cannot be read stays where it is, the start
// says so, and the editor starts as without one. Root reads any file, so
// there the case runs as an unprivileged user.
TEST_F(RecoveryTest, ARecoveryFileThatCannotBeReadIsLeftWhereItIsAndReported)
{
    if (runningAsRoot()) {
        RERUN_UNPRIVILEGED();
        return;
    }
    const QImage work = doWork();
    crash();
    const QStringList files = recoveryFiles();
    ASSERT_EQ(files.size(), 1);
    const QFile::Permissions readable = QFile::permissions(files[0]);
    ASSERT_TRUE(QFile::setPermissions(files[0], {}));
    {
        NextStart next({QStringLiteral("Restore")});
        EXPECT_TRUE(next.dialogs.questions.empty());
        ASSERT_EQ(next.dialogs.messages.size(), 1u);
        EXPECT_EQ(next.dialogs.messages[0].title, QStringLiteral("Recover unsaved work"));
        const QString text = next.dialogs.messages[0].text;
        EXPECT_TRUE(text.contains(files[0])) << text.toStdString();
        EXPECT_TRUE(text.contains(qt_error_string(EACCES))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("It is left where it is."))) << text.toStdString();
        EXPECT_EQ(next.canvas().pixel(0, 0), 0xFFFFFFFF);
        EXPECT_FALSE(next.state().document.history.isModified());
        EXPECT_TRUE(next.state().document.currentPath.isEmpty());
    }
    ASSERT_TRUE(QFileInfo::exists(files[0]));
    // Once it can be read again, the work is all there.
    ASSERT_TRUE(QFile::setPermissions(files[0], readable));
    EXPECT_EQ(recoveryFiles(), files);
    NextStart later({QStringLiteral("Restore")});
    EXPECT_EQ(later.dialogs.questions.size(), 1u);
    EXPECT_EQ(later.canvas(), work);
}

// With nowhere at all to keep it, the user is told once that a crash would
// lose the work.
TEST_F(RecoveryTest, NowhereToKeepWorkIsSaidOnce)
{
    const QByteArray blocked = write(QStringLiteral("not-a-folder"), "x").toLocal8Bit();
    const EnvironmentSetting data("XDG_DATA_HOME", blocked);
    const EnvironmentSetting session("XDG_RUNTIME_DIR", blocked);
    const EnvironmentSetting temporary("TMPDIR", blocked);
    open(base);
    press(controls::canvas, {1, 1});
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Crash recovery"));
    EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("lost"))) << dialogs.messages[0].text.toStdString();
    QTest::qWait(2100);
    press(controls::canvas, {2, 2});
    EXPECT_EQ(dialogs.messages.size(), 1u);
}

// A save in place killed part-way leaves old and new bytes mixed; the next
// start offers the copy kept before it, once.
TEST_F(RecoveryTest, AnInPlaceSaveThatDidNotFinishOffersItsCopyAtTheNextStart)
{
    crash();
    const QString target = write(QStringLiteral("shared.r8"), countingTexture());
    const QString backup = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/backups/20260101-000000-shared.r8");
    // The editor ends while the new bytes are being made and written.
    EXPECT_THROW(saveFileInPlace(target, backup, []() -> QByteArray { throw std::runtime_error("killed"); }),
                 std::runtime_error);
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.write(QByteArray(1000, 9));
    }

    {
        NextStart next({}, {}, {MessageAnswer::Yes});
        ASSERT_EQ(next.dialogs.messages.size(), 1u);
        EXPECT_EQ(next.dialogs.messages[0].title, QStringLiteral("Unfinished save"));
        EXPECT_EQ(next.dialogs.messages[0].icon, MessageIcon::Question);
        EXPECT_TRUE(next.dialogs.messages[0].text.contains(target)) << next.dialogs.messages[0].text.toStdString();
        EXPECT_TRUE(next.dialogs.messages[0].text.contains(backup)) << next.dialogs.messages[0].text.toStdString();
        EXPECT_EQ(readAll(target), countingTexture());
    }
    NextStart again({});
    EXPECT_TRUE(again.dialogs.messages.empty());
    EXPECT_EQ(readAll(backup), countingTexture());
}
