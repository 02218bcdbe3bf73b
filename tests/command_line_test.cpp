/*
 * Tests readCommandLine and startupFiles. readCommandLine sorts the arguments after the program
 * name into one request (open the window, help, version, help with Qt options, or a mistake),
 * together with the names to open and any text to show. startupFiles then chooses, from those
 * names, the file to open at start and the names left unopened.
 */
#include "files/command_line.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(CommandLineTest, OptionsAndNamesAreToldApart)
{
    using Asked = CommandLine::Asked;
    // Each row gives the arguments without the program name, the request expected, and the names
    // expected for a Window request.
    const struct {
        QStringList arguments;
        Asked asked;
        QStringList names;
    } cases[] = {
        {{}, Asked::Window, {}},
        {{QStringLiteral("plane.r8")}, Asked::Window, {QStringLiteral("plane.r8")}},
        {{QStringLiteral("--help")}, Asked::Help, {}},
        {{QStringLiteral("-h")}, Asked::Help, {}},
        {{QStringLiteral("plane.r8"), QStringLiteral("--help")}, Asked::Help, {}},
        {{QStringLiteral("--version")}, Asked::Version, {}},
        {{QStringLiteral("-v")}, Asked::Version, {}},
        {{QStringLiteral("--help-all")}, Asked::HelpWithQtOptions, {}},
        // After "--" every argument is a name, dash or not.
        {{QStringLiteral("--"), QStringLiteral("-dash.txr"), QStringLiteral("--help")}, Asked::Window,
         {QStringLiteral("-dash.txr"), QStringLiteral("--help")}},
        {{QStringLiteral("-dash.txr")}, Asked::Mistake, {}},
        {{QStringLiteral("--bogus"), QStringLiteral("plane.r8")}, Asked::Mistake, {}},
        {{QStringLiteral("my"), QStringLiteral("cessna skin.r8")}, Asked::Window,
         {QStringLiteral("my"), QStringLiteral("cessna skin.r8")}},
    };
    // A row with --help after a name still asks for Help, so help wins over a name given before
    // it.
    for (const auto& [arguments, asked, names] : cases) {
        const std::string what = arguments.join(QLatin1Char(' ')).toStdString();
        // The program name is put first, where readCommandLine expects it, ahead of the row's
        // arguments.
        const CommandLine read = readCommandLine(QStringList {QStringLiteral("pelmora")} + arguments);
        EXPECT_EQ(read.asked, asked) << what;
        // Names are compared only for Window requests. Help text must mention --version and the
        // "--" separator, and a mistake's text must point the user to --help.
        if (asked == Asked::Window) {
            EXPECT_EQ(read.names, names) << what;
        }
        if (asked == Asked::Help) {
            EXPECT_TRUE(read.text.contains(QStringLiteral("--version"))) << what;
            EXPECT_TRUE(read.text.contains(QStringLiteral("--"))) << what;
        }
        if (asked == Asked::Mistake) {
            EXPECT_TRUE(read.text.contains(QStringLiteral("--help"))) << what << ": " << read.text.toStdString();
        }
    }
    EXPECT_TRUE(readCommandLine({QStringLiteral("pelmora"), QStringLiteral("--version")})
                    .text.contains(QCoreApplication::applicationVersion()));
}

TEST(CommandLineTest, TheFirstNameIsOpenedUnlessAllOfThemNameOneFile)
{
    QTemporaryDir folder;
    // The name holds a double space, so splitting at single spaces gives an empty word among the
    // pieces. Opening the file for writing creates it empty.
    const QString spaced = folder.filePath(QStringLiteral("my cessna  skin.r8"));
    QFile(spaced).open(QIODevice::WriteOnly);
    // The path broken at every space, as an unquoted name would arrive. The last row expects these
    // pieces to be joined back into the one file that exists.
    const QStringList words = spaced.split(QLatin1Char(' '));
    const struct {
        QStringList names;
        QString path;
        QStringList notOpened;
    } cases[] = {
        {{}, {}, {}},
        {{QStringLiteral("a.png")}, QStringLiteral("a.png"), {}},
        {{QStringLiteral("a.png"), QStringLiteral("b.r8"), QStringLiteral("c d.bmp")}, QStringLiteral("a.png"),
         {QStringLiteral("b.r8"), QStringLiteral("c d.bmp")}},
        {words, spaced, {}},
    };
    // With no names, nothing is opened. When the names are not pieces of one file, the first is
    // opened and the rest are reported as not opened.
    for (const auto& [names, path, notOpened] : cases) {
        const StartupFiles files = startupFiles(names);
        EXPECT_EQ(files.path, path) << names.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(files.notOpened, notOpened) << names.join(QLatin1Char('|')).toStdString();
    }
}
