/*
 * Tests for the recent-files list held in state().view.recentFiles and shown in the recentMenu,
 * using the FilesTest fixture's open, save and write helpers and its scripted dialogs. The helpers
 * turn bare names into fixture paths, read the visible menu texts, and trigger the numbered
 * recentFileN actions. The tests check ordering, the limit of eight entries, rejected and failed
 * files, what a missing file does, and that a start-up load is listed.
 */
#include "files/recent_files.h"
#include "files/startup_load.h"
#include "files_fixture.h"
#include "ui/control_names.h"

#include <QAction>
#include <QMenu>

namespace {

class RecentFilesTest : public FilesTest {
protected:
    // Writes the counting texture under the name and returns its full path.
    QString texture(const QString& name) { return write(name, countingTexture()); }

    // Keeps the order given, so expected lists can be written newest first.
    QStringList paths(std::initializer_list<const char*> names) const
    {
        QStringList listed;
        for (const char* name : names)
            listed << path(QString::fromLatin1(name));
        return listed;
    }

    QStringList menuItems()
    {
        QStringList shown;
        // Only visible items are counted, so unused numbered slots are left out.
        for (const QAction* item : control<QMenu>(QStringLiteral("recentMenu"))->actions()) {
            if (item->isVisible())
                shown << item->text();
        }
        return shown;
    }

    void chooseRecent(int number)
    {
        // number counts from 1, matching the "&1" prefix on the first menu item.
        control<QAction>(QStringLiteral("recentFile%1").arg(number))->trigger();
    }
};

} // namespace

TEST_F(RecentFilesTest, OpenAndSaveListTheirFilesNewestFirstEightAtMost)
{
    EXPECT_FALSE(control<QMenu>(QStringLiteral("recentMenu"))->menuAction()->isEnabled());
    // Nine files are opened while the list holds eight, so A, the oldest, drops off.
    for (const char* name : {"A.0AF", "B.0AF", "C.0AF", "D.0AF", "E.0AF", "F.0AF", "G.0AF", "H.0AF", "I.0AF"})
        open(texture(QString::fromLatin1(name)));
    EXPECT_EQ(state().view.recentFiles,
              paths({"I.0AF", "H.0AF", "G.0AF", "F.0AF", "E.0AF", "D.0AF", "C.0AF", "B.0AF"}));

    // A listed file opened again moves to the top, once; a file saved under
    // a new name goes first, a bitmap too.
    open(path(QStringLiteral("D.0AF")));
    save(path(QStringLiteral("SAVED.0AF")));
    save(path(QStringLiteral("SAVED.bmp")));
    const QStringList listed
        = paths({"SAVED.bmp", "SAVED.0AF", "D.0AF", "I.0AF", "H.0AF", "G.0AF", "F.0AF", "E.0AF"});
    EXPECT_EQ(state().view.recentFiles, listed);

    // A refused file, a failed save and cancelled dialogs list nothing.
    open(write(QStringLiteral("SHORT.0AF"), QByteArray(100, '\0')));
    open(std::nullopt);
    // The folder does not exist, so the save fails and reports "Error saving file!".
    save(path(QStringLiteral("no folder/X.0AF")));
    save(std::nullopt);
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.messages.back().title, QStringLiteral("Error saving file!"));
    EXPECT_EQ(state().view.recentFiles, listed);

    // The menu shows the whole paths, numbered; the list outlives the window.
    EXPECT_TRUE(control<QMenu>(QStringLiteral("recentMenu"))->menuAction()->isEnabled());
    EXPECT_EQ(menuItems().size(), 8);
    EXPECT_EQ(menuItems().constFirst(), QStringLiteral("&1  ") + path(QStringLiteral("SAVED.bmp")));
    EXPECT_EQ(menuItems().constLast(), QStringLiteral("&8  ") + path(QStringLiteral("E.0AF")));
    // A new window must start with an empty command line before its list is checked against the
    // old one.
    window = std::make_unique<MainWindow>(dialogs);
    ASSERT_TRUE(window->start(QString()));
    EXPECT_EQ(state().view.recentFiles, listed);
    EXPECT_EQ(menuItems().size(), 8);
}

TEST_F(RecentFilesTest, ARecentFileOpensAsOpenOpensIt)
{
    QByteArray bytes = countingTexture();
    // Changing the first byte makes pixel (255, 255) differ between the two files: colour 10 here
    // against colour 0 in the other file, which shows which one loaded.
    bytes[0] = 10;
    const QString first = write(QStringLiteral("R&D.0AF"), bytes);
    const QString second = texture(QStringLiteral("PIPER.0AF"));
    open(first);
    open(second);
    // An ampersand in a path shows as one, not as an access key.
    EXPECT_EQ(menuItems().at(1), QStringLiteral("&2  ") + path(QStringLiteral("R&&D.0AF")));
    EXPECT_EQ(canvasPixel(255, 255), state().fsPalette.colour(0));

    chooseRecent(2);
    EXPECT_EQ(canvasPixel(255, 255), state().fsPalette.colour(10));
    EXPECT_EQ(caption(), QStringLiteral("Pelmora Lite - R&D.0AF"));
    EXPECT_EQ(state().document.currentPath, first);
    EXPECT_EQ(state().view.recentFiles, (QStringList {first, second}));
    // Both dialogs came from the two opens, so choosing from the list opened none.
    EXPECT_EQ(dialogs.fileDialogs.size(), 2u) << "no dialog for a recent file";
    EXPECT_EQ(takeMessages(), QString());
}

TEST_F(RecentFilesTest, AFileNoLongerThereIsNamedAndTakenOffTheListLosingNothing)
{
    const QString gone = texture(QStringLiteral("GONE.0AF"));
    const QString kept = texture(QStringLiteral("KEPT.0AF"));
    open(gone);
    open(kept);
    ASSERT_TRUE(QFile::remove(gone));
    // Leaves unsaved changes on the kept file, which the caption's asterisk later confirms.
    press(controls::canvas, { 5, 5 });
    const QImage canvas = canvasImage();

    // Unsaved work, but no question: nothing would replace it.
    chooseRecent(2);
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_EQ(takeMessages(), QStringLiteral("Open Recent: %1 is no longer there, so it has been taken off the "
                                             "recent files.")
                                  .arg(gone));
    EXPECT_EQ(state().view.recentFiles, QStringList {kept});
    EXPECT_EQ(menuItems(), QStringList {QStringLiteral("&1  ") + kept});
    EXPECT_EQ(canvasImage(), canvas);
    EXPECT_EQ(state().document.currentPath, kept);
    EXPECT_EQ(caption(), QStringLiteral("Pelmora Lite - KEPT.0AF*"));
}

TEST_F(RecentFilesTest, AStartUpLoadIsListedByItsWholePath)
{
    const QString loaded = texture(QStringLiteral("START.0AF"));
    const QString before = QDir::currentPath();
    // The working folder is set so the bare names resolve, and it is restored before any check
    // runs.
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    const bool started = startupLoad(state(), QStringLiteral("START.0AF"));
    const bool missingStarted = startupLoad(state(), QStringLiteral("MISSING.0AF"));
    QDir::setCurrent(before);
    EXPECT_TRUE(started);
    EXPECT_FALSE(missingStarted);
    // The relative name is listed as a whole path, and the failed load of the missing file adds
    // nothing.
    EXPECT_EQ(state().view.recentFiles, QStringList {loaded});
}
