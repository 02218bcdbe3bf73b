/*
 * Tests conveniences of the main window. Exactly one button, the current tool's, shows as pressed.
 * The File items carry standard shortcuts that, when pressed, open the expected dialogs. The
 * Keyboard Shortcuts help lists every shortcut and access key. The window and the dialogs recorder
 * come from the PaintingTest and WindowTest fixtures. The recorder keeps the file dialog modes,
 * messages and key lists that were shown, and its answers queue supplies the replies to message
 * boxes.
 */
#include "painting_fixture.h"
#include "ui/control_names.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

TEST_F(PaintingTest, TheActiveToolsButtonAloneShowsPressed)
{
    // Gathers the object names of every checked push button, so a second pressed button shows up
    // as an extra name.
    const auto checked = [&] {
        QStringList pressed;
        for (const QPushButton* button : window->findChildren<QPushButton*>()) {
            if (button->isChecked())
                pressed << button->objectName();
        }
        return pressed;
    };
    EXPECT_EQ(checked(), QStringList { controls::drawButton }) << "Draw, the tool at start";
    // The list ends by clicking the fill box button twice, so clicking the active tool's button
    // again must leave it as the only pressed one.
    for (const QString& button :
        { controls::textButton, controls::drawButton, controls::gradientButton, controls::lineButton,
            controls::changeButton, controls::circleButton, controls::zoomButton, controls::fillCircleButton,
            controls::boxButton, controls::fillBoxButton, controls::fillBoxButton }) {
        click(button);
        EXPECT_EQ(checked(), QStringList { button });
    }
    // Buttons that choose no tool never stay pressed.
    for (const QString& button : { controls::copyButton, controls::revertButton, controls::fontButton }) {
        EXPECT_FALSE(control<QPushButton>(button)->isCheckable()) << button.toStdString();
    }
    // A tool chosen by any handler shows as soon as the window catches up.
    state().tool.drawTool = Tool::Circle;
    window->refresh();
    EXPECT_EQ(checked(), QStringList { controls::circleButton });
}

namespace {

// Finds a File menu item by its exact text, access mark included. On no match it records a
// non-fatal failure and returns nullptr.
QAction* fileItem(const QWidget* window, const QString& text)
{
    for (QAction* item : window->findChild<QMenu*>(QStringLiteral("fileMenu"))->actions()) {
        if (item->text() == text)
            return item;
    }
    ADD_FAILURE() << "no File item " << text.toStdString();
    return nullptr;
}

} // namespace

TEST_F(WindowTest, StandardKeysSitBesideTheAccessKeysAndRunTheirCommands)
{
    // Turns each shortcut into its portable string form, such as "Ctrl+Shift+S", so that it can be
    // compared with plain text.
    const auto keys = [](const QAction* item) {
        QStringList shown;
        for (const QKeySequence& key : item->shortcuts())
            shown << key.toString();
        return shown;
    };
    EXPECT_EQ(keys(fileItem(window.get(), QStringLiteral("&Open..."))), QStringList {"Ctrl+O"});
    EXPECT_EQ(keys(fileItem(window.get(), QStringLiteral("&New"))), QStringList {"Ctrl+N"});
    EXPECT_EQ(keys(fileItem(window.get(), QStringLiteral("&Save"))), QStringList {"Ctrl+S"});
    EXPECT_EQ(keys(fileItem(window.get(), QStringLiteral("Save &As..."))), QStringList {"Ctrl+Shift+S"});
    EXPECT_EQ(keys(fileItem(window.get(), QStringLiteral("E&xit"))), QStringList {"Ctrl+Q"});

    // The keys themselves, pressed in the window.
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
    // With no current file, Save asks for a name as Save As does.
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(dialogs.fileDialogs, (std::vector {FileDialogMode::Open, FileDialogMode::Save, FileDialogMode::Save}));
    // The single queued answer is taken by the message that Ctrl+Q brings up, after which the
    // window is expected to be hidden.
    dialogs.answers = {MessageAnswer::No};
    QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Exit texture Editor"));
    EXPECT_FALSE(window->isVisible());
}

TEST_F(WindowTest, KeyboardShortcutsListsEveryKeyTheMenusAndButtonsHave)
{
    // Runs the Help item by its text. If it were missing, no key list would be recorded and the
    // assert below would stop the test.
    for (QAction* item : control<QMenu>(QStringLiteral("helpMenu"))->actions()) {
        if (item->text() == QStringLiteral("&Keyboard Shortcuts"))
            item->trigger();
    }
    ASSERT_EQ(dialogs.keyLists.size(), 1u);
    EXPECT_EQ(dialogs.keyLists[0].first, QStringLiteral("Keyboard Shortcuts"));
    // Each line names its keys, separated by commas.
    QStringList listed;
    // A line can name several keys, so each line's text is split at ", " before keys are looked
    // up.
    for (const KeyHelp& line : dialogs.keyLists[0].second)
        listed << line.keys.split(QStringLiteral(", "));
    QStringList missing;
    // Any shortcut of any action in the window that the list lacks is counted as missing.
    for (const QAction* item : window->findChildren<QAction*>()) {
        for (const QKeySequence& key : item->shortcuts()) {
            if (!listed.contains(key.toString()))
                missing << key.toString();
        }
    }
    // Access keys: the buttons' and the menu titles'.
    QStringList accessKeyed;
    for (const QPushButton* button : window->findChildren<QPushButton*>())
        accessKeyed << button->text();
    for (const QAction* title : window->menuBar()->actions())
        accessKeyed << title->text();
    // For each text with an ampersand, "Alt+" and the uppercased letter after it must be listed.
    // For example, "&Save" needs "Alt+S". Texts without a mark are passed over.
    for (const QString& text : std::as_const(accessKeyed)) {
        const auto mark = text.indexOf(QLatin1Char('&'));
        if (mark >= 0 && !listed.contains(QStringLiteral("Alt+") + text.at(mark + 1).toUpper()))
            missing << text;
    }
    // Comparing with an empty list prints every missing entry when the test fails.
    EXPECT_EQ(missing, QStringList());
}
