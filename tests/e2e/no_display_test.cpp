/*
 * Runs the built editor binary with every display variable removed and checks how it ends. With no
 * arguments it must fail with exit code 1 and mention xvfb-run on standard error. With --help or
 * --version it must print only to standard output and exit with 0.
 */
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

TEST(NoDisplay, SaysHowToGetOneAndExitsWithFailure)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM is removed too, so no platform the environment names can stand in for a
    // display.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    QProcess editor;
    editor.setProcessEnvironment(environment);
    editor.start(QStringLiteral(PELMORA_BINARY), {});
    // The ten-second cap makes a hang fail the test instead of stalling the suite.
    ASSERT_TRUE(editor.waitForFinished(10000));
    // NormalExit with code 1 separates a deliberate failure from a crash.
    EXPECT_EQ(editor.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(editor.exitCode(), 1);
    EXPECT_TRUE(editor.readAllStandardError().contains("xvfb-run"));
}

// Neither needs a display, as with any desktop program: the text goes to
// standard output and the program ends well, with no window.
TEST(NoDisplay, HelpAndVersionArePrintedWithoutAWindow)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    const struct {
        const char* option;
        const char* expected; // a regular expression over standard output
    } cases[] = {
        {"--version", "^Pelmora Lite \\d+\\.\\d+(\\.\\d+)?\\n$"},
        {"--help", "^Usage: \\S*pelmora \\[options\\] \\[--\\] \\[files\\.\\.\\.\\](.|\\n)*--version"},
    };
    for (const auto& [option, expected] : cases) {
        QProcess editor;
        editor.setProcessEnvironment(environment);
        editor.start(QStringLiteral(PELMORA_BINARY), {QString::fromLatin1(option)});
        ASSERT_TRUE(editor.waitForFinished(10000)) << option;
        EXPECT_EQ(editor.exitStatus(), QProcess::NormalExit) << option;
        EXPECT_EQ(editor.exitCode(), 0) << option;
        const QString output = QString::fromLocal8Bit(editor.readAllStandardOutput());
        EXPECT_TRUE(QRegularExpression(QString::fromLatin1(expected)).match(output).hasMatch())
            << option << ": " << output.toStdString();
        // Standard error must stay empty for both options.
        EXPECT_EQ(editor.readAllStandardError(), QByteArray()) << option;
    }
}
