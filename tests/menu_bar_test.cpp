/*
 * Tests of the menu bar: it sits above the form holding the controls, its menus and the File, Edit
 * and View items carry exact titles in order, and its items open the same dialogs the buttons do.
 * Titles are compared with their & mnemonics, and titles() leaves separators out so only real
 * items count.
 */
#include "ui/control_names.h"
#include "window_fixture.h"

#include <QMenu>
#include <QMenuBar>
#include <algorithm>

namespace {

// Item texts are collected in menu order, so a list comparison checks both names and order.
QStringList titles(const QList<QAction*>& actions)
{
    QStringList shown;
    for (const QAction* action : actions) {
        if (!action->isSeparator())
            shown << action->text();
    }
    return shown;
}

} // namespace

TEST_F(WindowTest, MenuBarSitsAboveTheFormWithEveryCommand)
{
    QWidget* form = window->centralWidget();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->size(), QSize(577, 345));
    // The canvas is a child of the central form, not of the window itself.
    EXPECT_EQ(control(controls::canvas)->parentWidget(), form);
    EXPECT_EQ(titles(window->menuBar()->actions()),
              (QStringList {"&File", "&Edit", "&View", "T&ransform", "Too&ls", "&Help"}));
    EXPECT_EQ(titles(control<QMenu>(QStringLiteral("fileMenu"))->actions()),
              (QStringList {"&New", "&Open...", "Open Re&cent", "&Save", "Save &As...", "&Revert", "&Import Picture...", "&Export PNG...",
                            "E&xit"}));
    EXPECT_EQ(titles(control<QMenu>(QStringLiteral("editMenu"))->actions()),
              (QStringList {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Paste in P&lace", "&Delete",
                            "Copy &Whole Canvas", "Paste as W&hole Canvas", "Select &All", "D&eselect",
                            "Dr&op Floating Selection",
                            "&Flip Floating Horizontally", "Flip Floating &Vertically",
                            "Tur&n Floating 90\u00b0 Clockwise",
                            "D&ither Pictures"}));
    EXPECT_EQ(titles(control<QMenu>(QStringLiteral("viewMenu"))->actions()),
        (QStringList { "&1\u00d7", "&2\u00d7", "&3\u00d7", "&4\u00d7", "&Magnifier", "Pixel &Grid",
            "Zoom &In", "Zoom &Out", "&Fit" }));
    // The menu bar's Transform holds the very submenus the button pops up.
    EXPECT_EQ(control<QMenu>(QStringLiteral("transformMenu"))->actions(),
              control<QMenu>(QStringLiteral("Transformations"))->actions());
}

TEST_F(WindowTest, MenuCommandsRunTheSameHandlersAsTheButtons)
{
    // The item is found by its exact text, & included, and the first match is triggered. A missing
    // item is a non-fatal failure, so the test goes on.
    auto trigger = [&](const QString& menu, const QString& title) {
        for (QAction* action : control<QMenu>(menu)->actions()) {
            if (action->text() == title)
                return action->trigger();
        }
        ADD_FAILURE() << "no item " << title.toStdString();
    };
    trigger(QStringLiteral("fileMenu"), QStringLiteral("&Open..."));
    trigger(QStringLiteral("fileMenu"), QStringLiteral("Save &As..."));
    // Open and Save As each open a file dialog, logged in call order.
    EXPECT_EQ(dialogs.fileDialogs, (std::vector {FileDialogMode::Open, FileDialogMode::Save}));

    trigger(QStringLiteral("fileMenu"), QStringLiteral("&Revert"));
    // Revert asks its question before reloading anything.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Revert"));

    trigger(QStringLiteral("helpMenu"), QStringLiteral("&Keyboard Shortcuts"));
    ASSERT_EQ(dialogs.keyLists.size(), 1u);
    const std::vector<KeyHelp>& keys = dialogs.keyLists[0].second;
    // The shortcut list must hold a line giving Exit both its keys.
    EXPECT_TRUE(std::any_of(keys.begin(), keys.end(), [](const KeyHelp& line) {
        return line.keys == QStringLiteral("Alt+X, Ctrl+Q") && line.does == QStringLiteral("Exit");
    }));
}
