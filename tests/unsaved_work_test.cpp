/*
 * Checks how the main window guards unsaved work: the modified mark in the caption, undo and redo
 * by menu and by key, and the Save/Discard/Cancel question asked before Close, Open, Open Recent,
 * Revert, New and Exit replace the document. Each test scripts the fixture's dialogs before
 * acting: `files` for file dialogs, `choices` for the three-way question and `answers` for yes/no
 * messages. It then reads back what was asked and the caption, the canvas and the history. `run`
 * and `wentOn` let one table of answers drive every command. The floating-picture tests check that
 * a lifted or pasted picture counts as unsaved work.
 */
#include "files/recent_files.h"
#include "ops/selection_edit.h"
#include "tools/drawing_tools.h"
#include "tools/selection_tool.h"
#include "files_fixture.h"
#include "texture_samples.h"
#include "ui/control_names.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

namespace {

// The commands that can replace the current document, each followed through the same question.
enum class Command { Close, Open, OpenRecent, Revert };

// Gives a readable name for the failure messages of table-driven loops.
const char* commandName(Command command)
{
    switch (command) {
    case Command::Close: return "close";
    case Command::Open: return "Open";
    case Command::OpenRecent: return "Open Recent";
    case Command::Revert: return "Revert";
    }
    // Reached only for a value outside the enum, since every enumerator returns inside the switch.
    return "";
}

} // namespace

class UnsavedWorkTest : public FilesTest {
protected:
    // Each test starts with the window visible and two texture files on disk: base.r8, which holds
    // a counting texture, and other.r8, which holds a random-palette texture, so opening other.r8
    // visibly replaces base.r8.
    void SetUp() override
    {
        FilesTest::SetUp();
        window->show();
        base = write(QStringLiteral("base.r8"), countingTexture());
        other = write(QStringLiteral("other.r8"), randomPaletteTexture(5));
    }

    // A freehand dot: one step.
    void paint(int x, int y) { press(controls::canvas, { x, y }); }

    // Looks an action up by its object name; findChild gives null when no child has that name, and
    // callers use the result directly.
    QAction* action(const char* name) { return window->findChild<QAction*>(QString::fromLatin1(name)); }

    // Runs a command that replaces the document; the dialogs are scripted
    // beforehand.
    void run(Command command)
    {
        switch (command) {
        case Command::Close:
            window->close();
            break;
        case Command::Open:
            // The Open button's file dialog takes this scripted path.
            dialogs.files.push_back(other);
            click(controls::openButton);
            break;
        case Command::OpenRecent:
            // The recent-file menu is rebuilt on refresh, so other.r8 must be remembered first for
            // recentFile1 to exist.
            rememberRecentFile(state(), other);
            window->refresh();
            window->findChild<QAction*>(QStringLiteral("recentFile1"))->trigger();
            break;
        case Command::Revert:
            // Revert asks its own yes/no confirmation; Yes is scripted so that only the save
            // question decides the outcome.
            dialogs.answers = {MessageAnswer::Yes};
            click(controls::revertButton);
            break;
        }
    }

    // Whether the command went on to replace the document.
    bool wentOn(Command command)
    {
        switch (command) {
        case Command::Close:
            // Closing hides the window rather than destroying it, which is why later loops can
            // show it again.
            return !window->isVisible();
        case Command::Open:
        case Command::OpenRecent:
            // The caption names other.r8 only if the document was actually replaced.
            return caption() == QStringLiteral("Pelmora Lite - other.r8");
        case Command::Revert:
            // The canvas matches the current file again: base.r8, or the file
            // the work was just saved to, which Revert then reloads.
            return !state().document.history.isModified();
        }
        return false;
    }

    QString base;
    QString other;
};

TEST_F(UnsavedWorkTest, TheCaptionCarriesTheModifiedMarkUntilTheWorkIsSavedOrUndone)
{
    open(base);
    EXPECT_EQ(caption(), QStringLiteral("Pelmora Lite - base.r8"));
    EXPECT_FALSE(action("undoAction")->isEnabled());
    EXPECT_EQ(action("undoAction")->text(), QStringLiteral("&Undo"));

    paint(5, 5);
    EXPECT_EQ(caption(), QStringLiteral("Pelmora Lite - base.r8*"));
    EXPECT_TRUE(action("undoAction")->isEnabled());
    EXPECT_EQ(action("undoAction")->text(), QStringLiteral("&Undo Draw"));

    action("undoAction")->trigger();
    EXPECT_EQ(caption(), QStringLiteral("Pelmora Lite - base.r8"));
    EXPECT_EQ(action("redoAction")->text(), QStringLiteral("&Redo Draw"));
    action("redoAction")->trigger();
    EXPECT_EQ(caption(), QStringLiteral("Pelmora Lite - base.r8*"));

    // Saving clears the modified mark and changes the caption's title text as well as the file
    // name.
    save(path(QStringLiteral("saved.r8")));
    EXPECT_EQ(caption(), QStringLiteral("Pelmora - saved.r8"));
    action("undoAction")->trigger();
    // The saved state includes the draw, so undoing it moves away from the file and brings the
    // mark back.
    EXPECT_EQ(caption(), QStringLiteral("Pelmora - saved.r8*"));
    // Open starts a new history.
    open(other);
    EXPECT_EQ(caption(), QStringLiteral("Pelmora Lite - other.r8"));
    EXPECT_FALSE(action("undoAction")->isEnabled());
    EXPECT_FALSE(action("redoAction")->isEnabled());
}

TEST_F(UnsavedWorkTest, UndoAndRedoAnswerTheirStandardKeys)
{
    // Key clicks reach the window's shortcuts only once it is active, so the test stops here if
    // activation fails.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const QImage blank = canvasImage();
    paint(5, 5);
    const QImage painted = canvasImage();
    // The rows hold references to blank and painted, which outlive the loop; each row gives the
    // canvas expected after that key, alternating undo and redo.
    const struct {
        QKeyCombination keys;
        const QImage& expected;
    } presses[] = {
        {Qt::CTRL | Qt::Key_Z, blank},
        {Qt::CTRL | Qt::Key_Y, painted},
        {Qt::CTRL | Qt::Key_Z, blank},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, painted},
    };
    for (const auto& press : presses) {
        QTest::keyClick(window.get(), press.keys.key(), press.keys.keyboardModifiers());
        EXPECT_EQ(canvasImage(), press.expected) << QKeySequence(press.keys).toString().toStdString();
    }
}

// Runs every command against every answer, so 16 cases in all, each starting from base.r8 with one
// unsaved dot.
TEST_F(UnsavedWorkTest, CommandsThatReplaceTheDocumentAskAndEveryAnswerDoesWhatItSays)
{
    const struct {
        const char* answer;
        std::optional<QString> savedAs; // the Save dialog's answer; nothing cancels it
        bool goesOn;
    } answers[] = {
        {"Save", QStringLiteral("kept.r8"), true},
        {"Save", std::nullopt, false},
        {"Discard", std::nullopt, true},
        {"Cancel", std::nullopt, false},
    };
    // Each case reopens base.r8 and repaints, because the previous case may have replaced, saved
    // or closed the document.
    for (const Command command : {Command::Close, Command::Open, Command::OpenRecent, Command::Revert}) {
        for (const auto& row : answers) {
            const std::string what = std::string(commandName(command)) + ", " + row.answer
                + (row.savedAs ? " to a file" : "");
            // Close hides the window when it goes on, so it is shown again before the next case.
            window->show();
            open(base);
            paint(40, 40);
            const QImage painted = canvasImage();
            // Only the questions this case asks are counted.
            dialogs.questions.clear();
            dialogs.choices = {QString::fromLatin1(row.answer)};
            // A plain Save row scripts a cancelled file dialog, which must stop the command:
            // goesOn is false for it.
            if (row.savedAs)
                dialogs.files = {path(*row.savedAs)};
            else if (QLatin1String(row.answer) == QLatin1String("Save"))
                dialogs.files = {std::nullopt};
            run(command);

            // Exactly one question per command; a second one, or none, would mean the guard ran
            // twice or was skipped.
            ASSERT_EQ(dialogs.questions.size(), 1u) << what;
            EXPECT_EQ(dialogs.questions[0].text, QStringLiteral("Save changes to base.r8?")) << what;
            EXPECT_EQ(dialogs.questions[0].answers, (QStringList {"Save", "Discard", "Cancel"})) << what;
            EXPECT_EQ(wentOn(command), row.goesOn) << what;
            if (row.savedAs) {
                // The saved file must hold a whole texture; it is removed so a later row cannot
                // pass on a file left from before.
                EXPECT_EQ(readAll(path(*row.savedAs)).size(), textureBytes) << what;
                QFile::remove(path(*row.savedAs));
            }
            // A stopped command leaves the painted canvas, the modified mark and the window
            // exactly as they were.
            if (!row.goesOn) {
                EXPECT_EQ(canvasImage(), painted) << what;
                EXPECT_TRUE(caption().endsWith(QLatin1Char('*'))) << what;
                EXPECT_TRUE(window->isVisible()) << what;
            }
            // Drops any scripted file a case did not use, so it cannot answer the next case's
            // dialog.
            dialogs.files.clear();
        }
    }
}

TEST_F(UnsavedWorkTest, WithNothingUnsavedNothingNewIsAsked)
{
    open(base);
    paint(40, 40);
    // Undoing the only step returns the history to unmodified, so no question is due.
    action("undoAction")->trigger();
    // Close comes last because it hides the window; Open and Open Recent leave other.r8 loaded and
    // unmodified for the commands after them.
    for (const Command command : {Command::Open, Command::OpenRecent, Command::Revert, Command::Close}) {
        run(command);
        EXPECT_TRUE(dialogs.questions.empty()) << commandName(command);
        EXPECT_TRUE(wentOn(command)) << commandName(command);
    }
}

TEST_F(UnsavedWorkTest, RevertIsAStepAndMatchesTheFile)
{
    open(base);
    const QImage loaded = canvasImage();
    paint(40, 40);
    const QImage painted = canvasImage();
    // Yes answers Revert's confirmation; the history is modified, but this call scripts no save
    // question.
    revert(MessageAnswer::Yes);
    EXPECT_EQ(canvasImage(), loaded);
    EXPECT_EQ(caption(), QStringLiteral("Pelmora Lite - base.r8"));
    // Revert is recorded as an undoable step, so undoing it restores the painted canvas and the
    // modified mark.
    EXPECT_EQ(action("undoAction")->text(), QStringLiteral("&Undo Revert"));
    action("undoAction")->trigger();
    EXPECT_EQ(canvasImage(), painted);
    EXPECT_EQ(caption(), QStringLiteral("Pelmora Lite - base.r8*"));
}

// Lifted pixels leave a hole in the canvas until they are dropped, and a
// pasted picture is not in the canvas at all: either is work the question
// covers. Saved, the file holds the picture as it floated; let go, nothing of
// it floats over the next picture, nor is any area of the last one selected.
TEST_F(UnsavedWorkTest, AFloatingPictureIsWorkTheQuestionCoversAndSaveKeeps)
{
    enum class Floats { Lifted, Pasted };
    enum class Ending { Close, Exit };
    // Each kind of floating picture is ended both by closing the window and by the Exit button,
    // which ask through different dialogs.
    for (const auto& [floats, ending] : {std::pair {Floats::Lifted, Ending::Close}, {Floats::Pasted, Ending::Close},
                                         {Floats::Lifted, Ending::Exit}, {Floats::Pasted, Ending::Exit}}) {
        const std::string what = std::string(floats == Floats::Lifted ? "lifted" : "pasted")
            + (ending == Ending::Close ? ", closed" : ", Exit");
        window->show();
        open(base);
        const Colour moved = canvasPixel(10, 10);
        if (floats == Floats::Lifted) {
            selectTool(state(), Tool::Select);
            // Pressing inside the 4x4 area at 10,10 and releasing at 30,13 moves it by 20,3, so it
            // floats at 30,13.
            state().tool.selection.area = QRect(10, 10, 4, 4);
            canvasButtonDown(state(), 1, 10, 10);
            canvasMove(state(), 1, 30, 13);
            canvasButtonUp(state(), 1, 30, 13);
        } else {
            // A 4x4 clipboard picture in the colour of pixel 10,10, pasted at the 1x1 area's
            // corner, floats over the same 4x4 area as the lifted case.
            QImage logo(4, 4, QImage::Format_RGB32);
            logo.fill(toRgb(moved));
            QGuiApplication::clipboard()->setImage(logo);
            state().tool.selection.area = QRect(30, 13, 1, 1);
            pasteFloatingCommand(state());
        }
        window->refresh();
        ASSERT_EQ(floatingArea(state()), QRect(30, 13, 4, 4)) << what;
        // The floating pixels are not yet in the canvas, so the canvas still differs at 30,13.
        ASSERT_NE(canvasPixel(30, 13), moved) << what;
        EXPECT_TRUE(window->isWindowModified()) << what << ": the caption marks the work unsaved";

        // Cancel, a Save whose file dialog is cancelled, and a Save refused
        // or failed, leave it floating, with the canvas and the history as
        // they were.
        const QImage under = canvasImage();
        // The undo text is kept so each failed attempt can be shown to have added no history step.
        const QString undoText = action("undoAction")->text();
        const std::pair<const char*, QString> attempts[] = {
            {"Cancel", QString()},
            {"Save", QString()},
            {"Save", path(QStringLiteral("kept.jpg"))},      // a picture Save does not write
            {"Save", path(QStringLiteral("gone/kept.r8"))}, // a folder that is not there
        };
        for (const auto& [answer, file] : attempts) {
            const std::string attempt = what + ", " + answer + " " + file.toStdString();
            dialogs.questions.clear();
            dialogs.messages.clear();
            dialogs.choices = {QString::fromLatin1(answer)};
            if (!file.isEmpty())
                dialogs.files = {file};
            action("newAction")->trigger();
            ASSERT_EQ(dialogs.questions.size(), 1u) << attempt;
            // Only the two attempts that reach a write report an error message; Cancel and the
            // unscripted Save dialog stay silent.
            EXPECT_EQ(dialogs.messages.size(), file.isEmpty() ? 0u : 1u) << attempt;
            EXPECT_EQ(floatingArea(state()), QRect(30, 13, 4, 4)) << attempt;
            EXPECT_EQ(canvasImage(), under) << attempt;
            EXPECT_EQ(action("undoAction")->text(), undoText) << attempt;
            EXPECT_TRUE(window->isWindowModified()) << attempt;
        }

        dialogs.questions.clear();
        dialogs.messages.clear();
        // kept.r8 answers the file dialog of whichever ending runs.
        dialogs.files = {path(QStringLiteral("kept.r8"))};
        if (ending == Ending::Close) {
            dialogs.choices = {QStringLiteral("Save")};
            window->close();
            ASSERT_EQ(dialogs.questions.size(), 1u) << what;
        } else {
            // "Save currently loaded texture file?": Yes.
            dialogs.answers = {MessageAnswer::Yes};
            click(controls::exitButton);
            // Exit asks through a yes/no message, not the three-way question, so the count is
            // taken from messages.
            ASSERT_EQ(dialogs.messages.size(), 1u) << what;
        }
        EXPECT_FALSE(window->isVisible()) << what;
        window->show();
        open(path(QStringLiteral("kept.r8")));
        // Reopening the saved file shows the floating picture written at its floating place.
        EXPECT_EQ(canvasPixel(30, 13), moved) << what << ": the picture is saved where it floated";
        if (floats == Floats::Lifted) {
            // Only a lift leaves a hole, which reads as classic white.
            EXPECT_EQ(canvasPixel(10, 10), classicWhite) << "the hole it left";
        }

        // Let go with the picture it floated over.
        if (floats == Floats::Lifted) {
            // A click at 30,30 lets the reopened file's picture start unselected; a new area is
            // then lifted and held mid-drag, with no release.
            canvasButtonDown(state(), 1, 30, 30);
            canvasButtonUp(state(), 1, 30, 30);
            state().tool.selection.area = QRect(30, 30, 4, 4);
            canvasButtonDown(state(), 1, 30, 30);
            canvasMove(state(), 1, 50, 30);
        } else {
            // The clipboard still holds the 4x4 picture, so pasting floats it again.
            pasteFloatingCommand(state());
        }
        ASSERT_FALSE(state().tool.selection.floating.isNull()) << what;
        dialogs.questions.clear();
        dialogs.choices = {QStringLiteral("Discard")};
        action("newAction")->trigger();
        EXPECT_EQ(dialogs.questions.size(), 1u) << what;
        // Discard ends on a new blank surface with no floating picture, no selected area and an
        // unmodified history.
        EXPECT_EQ(canvasImage(), Surface(canvasSize, canvasSize).drawnImage()) << what;
        EXPECT_TRUE(state().tool.selection.floating.isNull()) << what;
        EXPECT_EQ(state().tool.selection.area, std::nullopt) << what;
        EXPECT_FALSE(state().document.history.isModified()) << what;
        // Removed so the next combination saves into a fresh file.
        QFile::remove(path(QStringLiteral("kept.r8")));
    }
}

// Revert lets a floating picture go with the rest of the work once the
// question's Discard has said so: nothing floats over the file's picture, and
// undoing Revert brings lifted pixels back where they were lifted from rather
// than the hole they left.
TEST_F(UnsavedWorkTest, RevertWithDiscardLetsAFloatingPictureGo)
{
    open(base);
    const QImage opened = canvasImage();
    const Colour lifted = canvasPixel(10, 10);
    // A dot drawn first gives the history a step before the lift, so painted and opened differ.
    canvasButtonDown(state(), 1, 100, 100);
    canvasButtonUp(state(), 1, 100, 100);
    const QImage painted = canvasImage();
    ASSERT_NE(painted, opened);
    selectTool(state(), Tool::Select);
    state().tool.selection.area = QRect(10, 10, 4, 4);
    canvasButtonDown(state(), 1, 10, 10);
    canvasMove(state(), 1, 30, 13);
    canvasButtonUp(state(), 1, 30, 13);
    ASSERT_EQ(floatingArea(state()), QRect(30, 13, 4, 4));

    // Yes confirms Revert and Discard answers the save question that the floating work raises.
    dialogs.answers = {MessageAnswer::Yes};
    dialogs.choices = {QStringLiteral("Discard")};
    click(controls::revertButton);
    EXPECT_EQ(dialogs.questions.size(), 1u);
    EXPECT_FALSE(isFloating(state()));
    EXPECT_EQ(canvasImage(), opened);
    action("undoAction")->trigger();
    // Undoing Revert restores the work as it stood before the lift, with the pixels at 10,10
    // rather than a hole and nothing left floating.
    EXPECT_EQ(canvasImage(), painted) << "the lifted pixels back in their place";
    EXPECT_EQ(canvasPixel(10, 10), lifted);
    EXPECT_FALSE(isFloating(state()));
}
