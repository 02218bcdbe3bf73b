#include "files_fixture.h"

#include <sys/stat.h>

namespace {

// Runs to the end of start-up with `commandLine`, as main() does.
struct Started {
    ScriptedDialogs dialogs;
    MainWindow window {dialogs};
    bool loaded = false;

    explicit Started(const QString& commandLine) { loaded = window.start(commandLine); }
    EditorState& state() { return window.state(); }
};

} // namespace

TEST_F(FilesTest, StartUpLoadsTheWholeCommandLineAsOnePath)
{
    QByteArray bytes = countingTexture();
    bytes[0] = 5;
    const QString previousFolder = QDir::currentPath();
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
        EXPECT_EQ(started.state().document.canvas.point(0, 0), started.state().fsPalette.colour(127)) << what;
        EXPECT_EQ(shownCaption(started.window), QStringLiteral("Pelmora Lite - ") + commandLine) << what;
        EXPECT_EQ(started.state().document.currentPath, commandLine) << what;
        EXPECT_EQ(started.state().document.currentTitle, QString()) << what;
        EXPECT_EQ(started.dialogs.waitCursorShown, 0) << what;
    }
    QDir::setCurrent(previousFolder);
}

TEST_F(FilesTest, StartUpFailureShowsTheMessageAndEndsTheProgram)
{
    QDir(folder.path()).mkdir(QStringLiteral("folder.r8"));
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
    bytes[100] = static_cast<char>(255);
    Started started(write(QStringLiteral("scenery.r8"), bytes));
    EXPECT_TRUE(started.loaded);
    ASSERT_EQ(started.dialogs.messages.size(), 1u);
    EXPECT_EQ(started.dialogs.messages[0].title, QStringLiteral("Warning!"));
}
