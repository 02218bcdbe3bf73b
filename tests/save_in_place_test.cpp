/*
 * Tests the File menu's Save, Save As and New against files on disk. The fixture's `dialogs`
 * object answers every dialog from queues: `files` answers file dialogs, `choices` answers named
 * questions, and an empty queue cancels or takes the last answer. It also records each file
 * dialog, question and message, so the tests check what was asked and clear those records between
 * steps. `openAndPaint` makes a modified document with a current file. `canvasBytes` produces the
 * bytes a fresh Save As of the same canvas writes, so an in-place save can be compared byte for
 * byte.
 */
#include "files/save_command.h"
#include "files_fixture.h"
#include "texture_samples.h"
#include "ui/control_names.h"

#include <QDateTime>
#include <QFile>
#include <QMenu>

namespace {

class SaveInPlaceTest : public FilesTest {
protected:
    // Runs a File menu item the way a click does, by triggering the action found under its object
    // name.
    void fileItem(const QString& objectName) { control<QAction>(objectName)->trigger(); }

    // An opened texture with work on it.
    QString openAndPaint(const QString& name)
    {
        const QString opened = write(name, countingTexture());
        open(opened);
        // Forgets any file dialog recorded while opening, so later checks count only the dialogs
        // that Save itself shows.
        dialogs.fileDialogs.clear();
        markCanvas();
        return opened;
    }

    // Copies the 256 x 256 canvas into a second EditorState that shares the scripted dialogs and
    // has no current file. That makes saveCommand ask for a name, which the queued path answers,
    // and the helper returns the bytes written there.
    QByteArray canvasBytes(const QString& name)
    {
        // What Save As writes for the same canvas, to compare with.
        EditorState copy(dialogs);
        copy.document.canvas.drawPixels(state().document.canvas.pixels(), QRect(0, 0, 256, 256), QPoint());
        const QString other = path(name);
        dialogs.files = {other};
        EXPECT_EQ(saveCommand(copy), SaveOutcome::Saved);
        // The Save dialog this helper answered is dropped from the record, so the caller's dialog
        // checks see only its own.
        dialogs.fileDialogs.clear();
        return readAll(other);
    }
};

} // namespace

TEST_F(SaveInPlaceTest, SaveWritesTheOpenedTextureInPlaceWithNoDialogOrQuestion)
{
    const QString opened = openAndPaint(QStringLiteral("plane.oaf"));
    const QByteArray expected = canvasBytes(QStringLiteral("expected.oaf"));
    fileItem(QStringLiteral("saveAction"));
    // The in-place write must match a fresh Save As of the same canvas byte for byte.
    EXPECT_EQ(readAll(opened), expected);
    EXPECT_TRUE(dialogs.fileDialogs.empty());
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_EQ(takeMessages(), QString());
    // The caption names the saved file, and the cleared modified flag shows the save was taken as
    // complete.
    EXPECT_EQ(caption(), QStringLiteral("Pelmora - plane.oaf"));
    EXPECT_FALSE(window->isWindowModified());

    // Save As and the form's Save button always ask.
    fileItem(QStringLiteral("saveAsAction"));
    click(controls::saveButton);
    // Both actions record a Save-mode dialog. Since `dialogs.files` is empty here, each dialog is
    // cancelled and nothing is written.
    EXPECT_EQ(dialogs.fileDialogs, (std::vector {FileDialogMode::Save, FileDialogMode::Save}));
}

TEST_F(SaveInPlaceTest, WithNoCurrentFileSaveAsksForAName)
{
    // Painting without opening a file leaves the document modified with no current path.
    markCanvas();
    dialogs.files = {path(QStringLiteral("new.oaf"))};
    fileItem(QStringLiteral("saveAction"));
    EXPECT_EQ(dialogs.fileDialogs, std::vector {FileDialogMode::Save});
    // A new file of the full texture size is written at the chosen name, and that name becomes the
    // current path.
    EXPECT_EQ(readAll(path(QStringLiteral("new.oaf"))).size(), textureBytes);
    EXPECT_EQ(state().document.currentPath, path(QStringLiteral("new.oaf")));
}

// The old file stays as it was; the message says why before the dialog asks
// where the work goes instead.
TEST_F(SaveInPlaceTest, AFileThatBecameReadOnlyOrVanishedIsLeftAsItWasAndSaveAsAsks)
{
    // Each case spoils the opened file in one way and gives the start of the message expected
    // afterwards.
    struct Case {
        const char* what;
        const char* reason;
        std::function<std::optional<int>(const QString&)> spoil; // nothing when the machine cannot
    };
    // The ReadOnly objects are kept in this vector, so each one lives until the test ends.
    std::vector<std::unique_ptr<ReadOnly>> readOnly;
    const Case cases[] = {
        {"read-only", "is read-only.",
         [&](const QString& file) {
             readOnly.push_back(std::make_unique<ReadOnly>(file));
             return readOnly.back()->errorNumber;
         }},
        {"vanished", "is no longer there", [](const QString& file) { return std::optional<int>(QFile::remove(file) ? 0 : -1); }},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // `row++` gives each case its own file, plane0.oaf then plane1.oaf; after the increment,
        // `row` names elsewhere1 and elsewhere2 further down.
        const QString name = QStringLiteral("plane%1.oaf").arg(row++);
        const QString opened = openAndPaint(name);
        if (!c.spoil(opened)) {
            ADD_FAILURE() << "cannot make the file " << c.what;
            continue;
        }
        // Recorded before saving, so the checks can tell a read-only file that must keep its bytes
        // from one that is gone.
        const bool stillThere = QFileInfo::exists(opened);
        const QImage before = canvasImage();
        // A null entry in the queue cancels the Save dialog that follows the error message.
        dialogs.files = {std::nullopt}; // the user cancels Save As
        fileItem(QStringLiteral("saveAction"));
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Error saving file!"));
        // The message begins with the bare file name, a space and the case's reason, for example
        // "plane0.oaf is read-only.".
        EXPECT_TRUE(dialogs.messages[0].text.startsWith(name + QLatin1Char(' ') + QLatin1String(c.reason)))
            << dialogs.messages[0].text.toStdString();
        EXPECT_EQ(dialogs.fileDialogs, std::vector {FileDialogMode::Save});
        if (stillThere)
            EXPECT_EQ(readAll(opened), countingTexture());
        else
            EXPECT_FALSE(QFileInfo::exists(opened)) << "nothing is written where the file was";
        EXPECT_EQ(canvasImage(), before);
        // Nothing was saved, so the work still counts as unsaved.
        EXPECT_TRUE(window->isWindowModified());

        // Save As takes the work elsewhere.
        dialogs.messages.clear();
        dialogs.fileDialogs.clear();
        const QString elsewhere = path(QStringLiteral("elsewhere%1.oaf").arg(row));
        dialogs.files = {elsewhere};
        // Save still cannot use the spoiled file, so it asks again, and this time the queued path
        // answers.
        fileItem(QStringLiteral("saveAction"));
        EXPECT_EQ(readAll(elsewhere).size(), textureBytes);
        EXPECT_EQ(state().document.currentPath, elsewhere);
        EXPECT_FALSE(window->isWindowModified());
        dialogs.messages.clear();
    }
}

TEST_F(SaveInPlaceTest, NewStartsAWhiteCanvasWithNoFileAfterTheQuestion)
{
    const QString opened = openAndPaint(QStringLiteral("plane.oaf"));
    const QImage painted = canvasImage();
    // Cancel at the unsaved-work question must leave the painted canvas and the current file
    // untouched.
    dialogs.choices = {QStringLiteral("Cancel")};
    fileItem(QStringLiteral("newAction"));
    EXPECT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(canvasImage(), painted);
    EXPECT_EQ(state().document.currentPath, opened);

    dialogs.choices = {QStringLiteral("Discard")};
    fileItem(QStringLiteral("newAction"));
    // The expected canvas is canvasSize pixels square, filled with the palette's classic white.
    QImage white(canvasSize, canvasSize, QImage::Format_RGB32);
    white.fill(toRgb(classicWhite));
    EXPECT_EQ(canvasImage(), white);
    EXPECT_EQ(state().document.currentPath, QString());
    EXPECT_EQ(caption(), QStringLiteral("Pelmora Lite"));
    EXPECT_FALSE(window->isWindowModified());
    // A new document starts with an empty undo history.
    EXPECT_FALSE(state().document.history.canUndo());
    // With no file, Save asks.
    fileItem(QStringLiteral("saveAction"));
    // The recorded dialog is cancelled because no file answer is queued.
    EXPECT_EQ(dialogs.fileDialogs, std::vector {FileDialogMode::Save});
}

// Painters keep a texture open here beside other editors. When another
// program has saved it since, Save says so before writing over it, and each
// answer does what it says.
TEST_F(SaveInPlaceTest, AFileAnotherProgramSavedMeanwhileIsNotWrittenOverUnasked)
{
    // Each row is one answer to the changed-file question, plus the name given to the Save dialog
    // when that answer is "Save As...".
    const struct {
        const char* answer;
        const char* savedAs; // the Save dialog's answer after "Save As..."
    } answers[] = {{"Save Over", nullptr}, {"Save As...", "mine.oaf"}, {"Cancel", nullptr}};
    for (const auto& row : answers) {
        SCOPED_TRACE(row.answer);
        const QString opened = openAndPaint(QStringLiteral("plane.oaf"));
        const QByteArray ours = canvasBytes(QStringLiteral("expected.oaf"));
        // The other program's save: other indices, a moment later.
        const QByteArray theirs = randomPaletteTexture(7);
        write(QStringLiteral("plane.oaf"), theirs);
        QFile file(opened);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Sets the file's modification time two seconds after now, as a later save by another
        // program would.
        file.setFileTime(QDateTime::currentDateTime().addSecs(2), QFileDevice::FileModificationTime);
        file.close();

        dialogs.questions.clear();
        dialogs.choices = {QString::fromLatin1(row.answer)};
        if (row.savedAs)
            dialogs.files = {path(QString::fromLatin1(row.savedAs))};
        fileItem(QStringLiteral("saveAction"));
        ASSERT_EQ(dialogs.questions.size(), 1u);
        EXPECT_EQ(dialogs.questions[0].text,
                  QStringLiteral("plane.oaf has been changed by another program since it was opened or saved here.  "
                                 "Save this work under another name, or save over it and lose those changes?"));
        // Answers are listed as shown, with access-key ampersands removed by the scripted dialogs.
        EXPECT_EQ(dialogs.questions[0].answers, (QStringList {"Save As...", "Save Over", "Cancel"}));
        const bool over = QLatin1String(row.answer) == QLatin1String("Save Over");
        // Only "Save Over" replaces the other program's bytes. "Save As..." and "Cancel" leave
        // them in place.
        EXPECT_EQ(readAll(opened), over ? ours : theirs);
        if (row.savedAs) {
            EXPECT_EQ(readAll(path(QString::fromLatin1(row.savedAs))), ours);
            EXPECT_EQ(caption(), QStringLiteral("Pelmora - mine.oaf"));
        }
        // Only Cancel leaves the work unsaved. Save As saves it under the new name, which the
        // caption then shows.
        EXPECT_EQ(window->isWindowModified(), !over && !row.savedAs);
        if (over) {
            // What this save wrote is the file as the editor knows it now.
            markCanvas();
            dialogs.questions.clear();
            fileItem(QStringLiteral("saveAction"));
            EXPECT_TRUE(dialogs.questions.empty());
            EXPECT_FALSE(window->isWindowModified());
        }
        // Clears any unused file answer before the next row.
        dialogs.files.clear();
    }
}

// Export PNG over the current file, a PNG opened here, is this program's own
// writing: the next Save writes in place without the changed-file question.
TEST_F(SaveInPlaceTest, ExportingOverTheOpenedPngIsNotTakenForAnotherProgramsSave)
{
    QImage picture(256, 256, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const QString png = path(QStringLiteral("logo.png"));
    ASSERT_TRUE(picture.save(png));
    open(png);
    markCanvas();
    // The queued answer makes Export PNG write over the PNG that is currently open.
    dialogs.files = {png};
    control<QAction>(QStringLiteral("exportPng"))->trigger();
    // Paints again so the following Save has new work to write.
    markCanvas();
    dialogs.questions.clear();
    fileItem(QStringLiteral("saveAction"));
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_FALSE(window->isWindowModified());
}
