#include "core/fs_indexed_picture.h"
#include "files/recovery_file.h"
#include "files/save_command.h"
#include "files_fixture.h"
#include "surface_painting.h"
#include "texture_samples.h"
#include "ui/control_names.h"

#include <QBuffer>
#include <QImageReader>
#include <QStandardPaths>

namespace {

QImage readBack(const QString& path)
{
    QImageReader reader(path, "bmp");
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST_F(FilesTest, RoundTripGivesBackEveryByte)
{
    const QByteArray bytes = randomPaletteTexture(7);
    open(write(QStringLiteral("original.r8"), bytes));
    save(path(QStringLiteral("copy.r8")));
    EXPECT_EQ(readAll(path(QStringLiteral("copy.r8"))), bytes);
    EXPECT_EQ(takeMessages(), QString());
    EXPECT_EQ(caption(), QStringLiteral("Pelmora - copy.r8"));
    EXPECT_EQ(state().document.currentPath, path(QStringLiteral("copy.r8")));
    EXPECT_EQ(dialogs.fileDialogs, (std::vector {FileDialogMode::Open, FileDialogMode::Save}));
    EXPECT_EQ(dialogs.fileDialogStartPaths.back(), path(QStringLiteral("original.r8")));
    // Nothing but the two textures in the folder: no temporary file left.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 2);
}

// Saved as white when the user answers so: the question before the file is
// written, the message after.
TEST_F(FilesTest, OutsideColoursAreSavedWhiteAndReportedOnceAfterTheFileIsWritten)
{
    // Dialogs that note the file's length on disk when a question or message came.
    struct Observer : ScriptedDialogs {
        QString file;
        std::vector<qint64> lengths;
        MessageAnswer showMessage(const QString& text, const QString& title, MessageIcon icon) override
        {
            lengths.push_back(QFileInfo(file).size());
            return ScriptedDialogs::showMessage(text, title, icon);
        }
        int showQuestion(const QString& text, const QString& title, const QStringList& answers) override
        {
            lengths.push_back(QFileInfo(file).size());
            return ScriptedDialogs::showQuestion(text, title, answers);
        }
    } dialogs;
    EditorState editor(dialogs);
    fillSurface(editor.document.canvas, toRgb(classicBlack));
    editor.document.canvas.setPixel(0, 0, 0x0F0F0F);
    editor.document.canvas.setPixel(1, 0, 0x515151);
    dialogs.file = folder.filePath(QStringLiteral("x.txr"));
    dialogs.files = {dialogs.file};
    dialogs.choices = {QStringLiteral("Save as White")};
    EXPECT_EQ(saveCommand(editor), SaveOutcome::Saved);
    ASSERT_EQ(dialogs.questions.size(), 1u);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("There were colours in this texture from outside the FS "
                                                       "palette.  These colours have been saved as white!"));
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Error"));
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(dialogs.lengths, (std::vector<qint64> {0, textureBytes}));
    const QByteArray bytes = readAll(dialogs.file);
    auto byteAt = [&](int x, int y) {
        const FilePosition at = canvasToFilePosition(x, y);
        return static_cast<unsigned char>(bytes[at.r * 256 + at.c]);
    };
    EXPECT_EQ(byteAt(0, 0), whiteIndex);
    EXPECT_EQ(byteAt(1, 0), 10);
    EXPECT_EQ(byteAt(2, 0), 0);
    // The canvas keeps showing the colour it had.
    EXPECT_EQ(editor.document.canvas.point(0, 0), 0x0F0F0F);
    EXPECT_EQ(editor.view.caption, QStringLiteral("Pelmora - x.txr"));
}

TEST_F(FilesTest, CancellingTheSaveDialogWritesAndShowsNothing)
{
    open(write(QStringLiteral("kept.r8"), countingTexture()));
    markCanvas();
    save(std::nullopt);
    EXPECT_EQ(takeMessages(), QString());
    EXPECT_EQ(readAll(path(QStringLiteral("kept.r8"))), countingTexture());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList {QStringLiteral("kept.r8")});
    EXPECT_EQ(caption(), QStringLiteral("Pelmora Lite - kept.r8*"));
    EXPECT_EQ(state().document.currentPath, path(QStringLiteral("kept.r8")));
}

TEST_F(FilesTest, BitmapSaveWritesWhatTheCanvasShows)
{
    // A canvas that never had a background picture saves too.
    state().document.canvas.setPixel(3, 4, 0xFF0000);
    save(path(QStringLiteral("plain.BMP")));
    EXPECT_EQ(takeMessages(), QString());
    EXPECT_EQ(readBack(path(QStringLiteral("plain.BMP"))), canvasImage());
    // The caption names the file the next Save writes.
    EXPECT_EQ(caption(), QStringLiteral("Pelmora - plain.BMP"));

    // Drawing made since the bitmap was opened is saved with it.
    QImage picture(256, 256, QImage::Format_RGB32);
    picture.fill(qRgb(0, 0, 0xC0));
    picture.save(path(QStringLiteral("skin.bmp")), "BMP");
    open(path(QStringLiteral("skin.bmp")));
    state().document.canvas.filledBox(10, 10, 20, 20, 0x00FF00);
    save(path(QStringLiteral("out.bmp")));
    const QImage saved = readBack(path(QStringLiteral("out.bmp")));
    EXPECT_EQ(saved, canvasImage());
    EXPECT_EQ(saved.pixel(15, 15), qRgb(0, 255, 0));
    EXPECT_EQ(saved.pixel(100, 100), qRgb(0, 0, 0xC0));
    EXPECT_EQ(state().document.currentTitle, QStringLiteral("out.bmp"));
}

// Every failed save tells the user, keeps the old file whole, leaves no
// temporary file behind and changes neither canvas nor caption.
// A name ending in .png writes a PNG, never the texture's bytes: palette
// indices with the FS palette as its table, which opens as the same canvas.
TEST_F(FilesTest, PngSaveWritesAnIndexedPngThatOpensAsTheSameCanvas)
{
    const QByteArray bytes = randomPaletteTexture(8);
    open(write(QStringLiteral("plane.oaf"), bytes));
    const QImage shown = canvasImage();
    save(path(QStringLiteral("plane.png")));
    EXPECT_EQ(takeMessages(), QString());
    EXPECT_EQ(caption(), QStringLiteral("Pelmora - plane.png"));
    const QImage png = QImageReader(path(QStringLiteral("plane.png")), "png").read();
    const std::optional<QImage> indices = fsIndexedPicture(png);
    ASSERT_TRUE(indices);
    EXPECT_EQ(encodeTextureIndices(*indices), bytes);

    open(path(QStringLiteral("plane.png")));
    EXPECT_EQ(takeMessages(), QString());
    EXPECT_EQ(canvasImage(), shown);
}

TEST_F(FilesTest, FailedSavesSayWhyAndKeepTheOldFile)
{
    const QByteArray old = countingTexture();
    struct Case {
        const char* what;
        QString target;
        std::optional<int> errorNumber; // empty when the machine cannot make the case
        QString skipReason;
    };
    std::vector<Case> cases;
    std::vector<std::unique_ptr<ReadOnly>> readOnly;
    std::vector<std::unique_ptr<SmallDisk>> disks;

    QDir(folder.path()).mkdir(QStringLiteral("locked"));
    write(QStringLiteral("locked/old.r8"), old);
    readOnly.push_back(std::make_unique<ReadOnly>(path(QStringLiteral("locked"))));
    for (const char* name : {"locked/new.r8", "locked/new.bmp"})
        cases.push_back({"into a read-only folder", path(QString::fromLatin1(name)), readOnly.back()->errorNumber,
                         QStringLiteral("cannot make a read-only folder")});

    write(QStringLiteral("fixed.r8"), old);
    readOnly.push_back(std::make_unique<ReadOnly>(path(QStringLiteral("fixed.r8"))));
    cases.push_back({"onto a read-only file", path(QStringLiteral("fixed.r8")), readOnly.back()->errorNumber,
                     QStringLiteral("cannot make a read-only file")});

    QDir(folder.path()).mkdir(QStringLiteral("folder.r8"));
    QDir(folder.path()).mkdir(QStringLiteral("folder.bmp"));
    cases.push_back({"onto a folder's name", path(QStringLiteral("folder.r8")), EISDIR, {}});
    cases.push_back({"a bitmap onto a folder's name", path(QStringLiteral("folder.bmp")), EISDIR, {}});

    disks.push_back(std::make_unique<SmallDisk>(path(QStringLiteral("full")), 64));
    if (disks.back()->mounted)
        disks.back()->fill(0);
    const std::optional<int> fullDisk = disks.back()->mounted ? std::optional(ENOSPC) : std::nullopt;
    for (const char* name : {"full/new.r8", "full/new.bmp"})
        cases.push_back({"onto a full disk", path(QString::fromLatin1(name)), fullDisk,
                         QStringLiteral("mounting a small tmpfs needs root")});

    QStringList skipped;
    for (const Case& row : cases) {
        const QString name = QFileInfo(row.target).fileName();
        if (!row.errorNumber) {
            skipped << QLatin1String(row.what) + QStringLiteral(" (") + row.skipReason + QLatin1Char(')');
            continue;
        }
        const bool existed = QFileInfo(row.target).isFile();
        const QStringList filesBefore = QDir(QFileInfo(row.target).path()).entryList(QDir::Files);
        const QImage before = markCanvas();
        const QString captionBefore = caption();
        const QString fileBefore = state().document.currentPath;
        dialogs.files = {row.target};
        EXPECT_EQ(saveCommand(state()), SaveOutcome::Failed) << row.what << ' ' << name.toStdString();
        window->refresh();
        EXPECT_EQ(takeMessages(), QStringLiteral("Error saving file!: ") + errorNumberText(*row.errorNumber))
            << row.what << ' ' << name.toStdString();
        if (existed) {
            EXPECT_EQ(readAll(row.target), old) << row.what;
        }
        EXPECT_EQ(QDir(QFileInfo(row.target).path()).entryList(QDir::Files), filesBefore) << row.what;
        EXPECT_EQ(canvasImage(), before) << row.what;
        EXPECT_EQ(caption(), captionBefore) << row.what;
        EXPECT_EQ(state().document.currentPath, fileBefore) << row.what;
    }
    if (!skipped.isEmpty())
        GTEST_SKIP() << "the machine cannot make: " << skipped.join(QStringLiteral(", ")).toStdString();
}

// The work belongs to the file it came from until a save elsewhere succeeds:
// the next Save, the question about unsaved changes and the recovery file
// all still name it after a Save As that failed.
TEST_F(FilesTest, AFailedSaveAsKeepsTheDocumentsFile)
{
    const QString plane = write(QStringLiteral("plane.r8"), countingTexture());
    open(plane);
    const QImage loaded = canvasImage();
    markCanvas();
    save(path(QStringLiteral("no-such-folder/x.oaf")));
    EXPECT_EQ(takeMessages(), QStringLiteral("Error saving file!: ") + errorNumberText(ENOENT));
    EXPECT_EQ(state().document.currentPath, plane);
    EXPECT_EQ(state().document.currentTitle, QStringLiteral("plane.r8"));
    EXPECT_EQ(caption(), QStringLiteral("Pelmora Lite - plane.r8*"));
    save(std::nullopt);
    EXPECT_EQ(dialogs.fileDialogStartPaths.back(), plane);
    EXPECT_EQ(decodeRecovery(encodeRecovery(state()))->path, plane);

    // Revert asks about the work under the old file's name, then reads the
    // old file (the failed name would give an error and keep the canvas).
    dialogs.questions.clear();
    revert(MessageAnswer::Yes);
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].text, QStringLiteral("Save changes to plane.r8?"));
    EXPECT_EQ(takeMessages(), QStringLiteral("Revert: Revert to last saved version of texture?"));
    EXPECT_EQ(canvasImage(), loaded);
    EXPECT_EQ(caption(), QStringLiteral("Pelmora Lite - plane.r8"));
}

// Names up to the file system's limit of 255 bytes save, over an old file or
// as a new one, and leave nothing else behind.
TEST_F(FilesTest, NamesAtTheLengthLimitSaveAtomically)
{
    for (const int length : {248, 249, 252, 255}) {
        const QString name = QString(length - 3, QLatin1Char('n')) + QStringLiteral(".r8");
        for (const bool overOldFile : {true, false}) {
            SCOPED_TRACE(length);
            SCOPED_TRACE(overOldFile ? "over an old file" : "a new file");
            const QString own = QStringLiteral("%1-%2").arg(length).arg(overOldFile);
            QDir(folder.path()).mkdir(own);
            const QString target = own + QLatin1Char('/') + name;
            if (overOldFile)
                write(target, QByteArray(textureBytes, 5));
            fillSurface(state().document.canvas, toRgb(state().fsPalette.colour(7)));
            save(path(target));
            EXPECT_EQ(takeMessages().toStdString(), "");
            EXPECT_EQ(readAll(path(target)), QByteArray(textureBytes, 7));
            EXPECT_EQ(QDir(path(own)).entryList(QDir::Files | QDir::Hidden).size(), 1);
            EXPECT_TRUE(QFileInfo(path(target)).permissions() & QFile::WriteOwner);
        }
    }
}

// A file that may be written in a folder that takes no new files cannot be
// replaced atomically; the user may have it written over in place, after a
// copy of the old file is kept.
TEST_F(FilesTest, AFileInAFolderWithoutWriteAccessCanBeSavedInPlace)
{
    QDir(folder.path()).mkdir(QStringLiteral("shared"));
    const QString target = write(QStringLiteral("shared/livery.r8"), countingTexture());
    const ReadOnly folderLocked(path(QStringLiteral("shared")));
    if (!folderLocked.errorNumber)
        GTEST_SKIP() << "cannot make a read-only folder";
    fillSurface(state().document.canvas, toRgb(state().fsPalette.colour(9)));

    dialogs.answers = {MessageAnswer::No};
    save(target);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Save"));
    EXPECT_TRUE(dialogs.messages[0].text.startsWith(
        QStringLiteral("The folder of livery.r8 does not allow a safe save")));
    EXPECT_EQ(readAll(target), countingTexture());
    EXPECT_EQ(state().document.currentPath, QString());

    dialogs.messages.clear();
    dialogs.answers = {MessageAnswer::Yes};
    save(target);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(readAll(target), QByteArray(textureBytes, 9));
    EXPECT_EQ(caption(), QStringLiteral("Pelmora - livery.r8"));
    const QDir backups(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/backups"));
    const QStringList kept = backups.entryList({QStringLiteral("*livery.r8")}, QDir::Files);
    ASSERT_FALSE(kept.isEmpty());
    EXPECT_EQ(readAll(backups.filePath(kept.constLast())), countingTexture());
}

TEST_F(FilesTest, ASaveThatFillsTheDiskPartWayKeepsTheOldBytes)
{
    // Room for the old texture and half a new one.
    const SmallDisk disk(path(QStringLiteral("disk")), 96);
    if (!disk.mounted)
        GTEST_SKIP() << "mounting a small tmpfs needs root";
    const QString texture = path(QStringLiteral("disk/plane.r8"));
    const QByteArray old = countingTexture();
    write(QStringLiteral("disk/plane.r8"), old);
    open(texture);
    fillSurface(state().document.canvas, 0);
    save(texture);
    EXPECT_EQ(takeMessages(), QStringLiteral("Error saving file!: ") + errorNumberText(ENOSPC));
    EXPECT_EQ(readAll(texture), old);
    EXPECT_EQ(QDir(path(QStringLiteral("disk"))).entryList(QDir::Files), QStringList {QStringLiteral("plane.r8")});
    // Still unsaved.
    EXPECT_EQ(caption(), QStringLiteral("Pelmora Lite - plane.r8*"));
}

TEST_F(FilesTest, ExitStaysOpenWhenItsSaveFails)
{
    window->show();
    QDir(folder.path()).mkdir(QStringLiteral("folder.r8"));
    dialogs.answers = {MessageAnswer::Yes};
    dialogs.files = {path(QStringLiteral("folder.r8"))};
    click(controls::exitButton);
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].title, QStringLiteral("Error saving file!"));

    // Saved elsewhere, the program ends.
    dialogs.answers = {MessageAnswer::Yes};
    dialogs.files = {path(QStringLiteral("elsewhere.r8"))};
    click(controls::exitButton);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(readAll(path(QStringLiteral("elsewhere.r8"))).size(), textureBytes);
}
