#pragma once

#include "core/number_text.h"
#include "core/texture_codec.h"
#include "ui/control_names.h"
#include "window_fixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <optional>
#include <unistd.h>

// The message texts the file commands show, built the way a user reads them.
inline QString errorNumberText(int errorNumber)
{
    return QStringLiteral("Error number: ") + numberText(errorNumber) + QStringLiteral(" has occurred. Sorry!");
}
inline const QString badSizeText = QStringLiteral("This file is corrupted or is not an FS texture file!");

inline QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool runningAsRoot()
{
    return ::geteuid() == 0;
}

// Root reads and writes whatever it likes, so a case that needs a file its
// user may not touch runs again, in a child process of this test binary,
// under the unprivileged user "nobody" (who gets its own temporary folder).
// Call at the end of the test; it records a failure of the child, or skips
// when the machine cannot run it.
#define RERUN_UNPRIVILEGED()                                                                                       \
    do {                                                                                                       \
        const UnprivilegedRun run = rerunUnprivileged(*::testing::UnitTest::GetInstance()->current_test_info()); \
        if (run.skipReason)                                                                                    \
            GTEST_SKIP() << run.skipReason->toStdString();                                                     \
        EXPECT_TRUE(run.passed) << run.output.toStdString();                                                   \
    } while (false)

struct UnprivilegedRun {
    bool passed = false;
    QString output;
    std::optional<QString> skipReason;
};

inline UnprivilegedRun rerunUnprivileged(const ::testing::TestInfo& test)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The tests' screens are a file in the source tree, which "nobody" may
    // not read in a folder closed to other users: the child reads a copy.
    QTemporaryFile screens(QDir::tempPath() + QStringLiteral("/pelmora-screens-XXXXXX.json"));
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    const QString option = QStringLiteral("configfile=");
    if (const qsizetype at = platform.indexOf(option); at >= 0 && screens.open()) {
        QFile original(platform.mid(at + option.size()).section(QLatin1Char(':'), 0, 0));
        if (original.open(QIODevice::ReadOnly))
            screens.write(original.readAll());
        screens.close();
        screens.setPermissions(screens.permissions() | QFileDevice::ReadOther);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform.left(at + option.size()) + screens.fileName());
        child.setProcessEnvironment(environment);
    }
    child.start(QStringLiteral("setpriv"),
                {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups"),
                 QFile::symLinkTarget(QStringLiteral("/proc/self/exe")),
                 QStringLiteral("--gtest_filter=%1.%2").arg(QLatin1String(test.test_suite_name()),
                                                           QLatin1String(test.name()))});
    if (!child.waitForStarted())
        return {false, {}, QStringLiteral("cannot run setpriv to make the unprivileged cases: ") + child.errorString()};
    child.waitForFinished(60000);
    const QString output = QString::fromLocal8Bit(child.readAll());
    if (output.contains(QStringLiteral("setpriv:")))
        return {false, output, QStringLiteral("setpriv cannot switch to an unprivileged user here: ") + output};
    // A child that could not run the test says why; the parent skips with
    // that reason rather than passing.
    if (output.contains(QStringLiteral("[  SKIPPED ] 1 test")))
        return {false, output, QStringLiteral("the unprivileged run skipped:\n") + output};
    // The child must have run this very test and passed it.
    const bool passed = child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0
        && output.contains(QStringLiteral("[  PASSED  ] 1 test."));
    return {passed, QStringLiteral("the unprivileged run failed:\n") + output, std::nullopt};
}

// Makes a file or folder read-only for this process: immutable for root
// (chattr +i), without write permission for anyone else. Undone on
// destruction so the temporary folder can be removed. `errorNumber` is what a
// write into it then fails with.
class ReadOnly {
public:
    explicit ReadOnly(const QString& path)
        : m_path(path)
    {
        if (runningAsRoot()) {
            if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path}) == 0) {
                m_immutable = true;
                errorNumber = EPERM;
            }
        } else if (QFile::setPermissions(path, QFile::permissions(path)
                                                   & ~(QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup
                                                       | QFile::WriteOther))) {
            errorNumber = EACCES;
        }
    }
    ~ReadOnly()
    {
        if (m_immutable)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_path});
        else
            QFile::setPermissions(m_path, QFile::permissions(m_path) | QFile::WriteOwner);
    }
    ReadOnly(const ReadOnly&) = delete;
    ReadOnly& operator=(const ReadOnly&) = delete;

    std::optional<int> errorNumber; // empty when the machine could not make it read-only

private:
    QString m_path;
    bool m_immutable = false;
};

// A small tmpfs mounted on a folder, for a disk that fills up. Needs root;
// unmounted on destruction.
class SmallDisk {
public:
    SmallDisk(const QString& folder, int kilobytes)
        : m_folder(folder)
    {
        QDir().mkpath(folder);
        mounted = runningAsRoot()
            && QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                                            QStringLiteral("-o"),
                                                            QStringLiteral("size=%1k").arg(kilobytes),
                                                            QStringLiteral("tmpfs"), folder})
                == 0;
    }
    ~SmallDisk()
    {
        if (mounted)
            QProcess::execute(QStringLiteral("umount"), {m_folder});
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // Writes a file that takes all but `leaveBytes` of the free space.
    void fill(qint64 leaveBytes) const
    {
        QFile filler(m_folder + QStringLiteral("/filler"));
        filler.open(QIODevice::WriteOnly);
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) { }
        filler.close();
        filler.resize(std::max<qint64>(0, filler.size() - leaveBytes));
    }

    bool mounted = false;

private:
    QString m_folder;
};

// The real window with a temporary folder to open and save files in.
class FilesTest : public WindowTest {
protected:
    QString path(const QString& name) const { return folder.filePath(name); }

    QString write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        file.write(bytes);
        return path(name);
    }

    // Open, with the dialog answering `chosen` (nothing for Cancel).
    // Open and Revert let go of whatever the test painted: the question they
    // ask first has tests of its own.
    void open(const std::optional<QString>& chosen)
    {
        dialogs.choices = {QStringLiteral("Discard")};
        dialogs.files = {chosen};
        click(controls::openButton);
    }

    void save(const std::optional<QString>& chosen)
    {
        dialogs.files = {chosen};
        click(controls::saveButton);
    }

    void revert(MessageAnswer answer)
    {
        dialogs.answers = {answer};
        dialogs.choices = {QStringLiteral("Discard")};
        click(controls::revertButton);
    }

    // Paints something on the canvas that no load would leave, and returns it.
    // Palette colours (117, 115), so that a texture save asks nothing.
    QImage markCanvas()
    {
        Surface& canvas = state().document.canvas;
        canvas.filledBox(10, 10, 200, 100, 0x40FF40);
        canvas.setPixel(255, 255, 0x2B7080);
        window->refresh(); // as after any handler: the caption shows the work unsaved
        return canvas.drawnImage().copy();
    }

    QImage canvasImage() { return state().document.canvas.drawnImage().copy(); }

    // The one message shown since the last call, as "title: text".
    QString takeMessages()
    {
        QStringList shown;
        for (const ShownMessage& message : dialogs.messages)
            shown << message.title + QStringLiteral(": ") + message.text;
        dialogs.messages.clear();
        return shown.join(QLatin1Char('\n'));
    }

    QTemporaryDir folder;
};

// A texture whose byte k is k mod 128.
inline QByteArray countingTexture()
{
    QByteArray bytes(textureBytes, Qt::Uninitialized);
    for (int k = 0; k < textureBytes; ++k)
        bytes[k] = static_cast<char>(k % 128);
    return bytes;
}
