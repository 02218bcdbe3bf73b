#include "core/fs_indexed_picture.h"
#include "core/palette_snap.h"
#include "core/picture_fit.h"
#include "files/picture_file.h"
#include "files/picture_formats.h"
#include "files/save_command.h"
#include "tools/selection_tool.h"
#include "files_fixture.h"
#include "image_magick.h"
#include "picture_fixtures.h"
#include "surface_painting.h"
#include "texture_samples.h"
#include "ui/control_names.h"

#include <QAction>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QImageReader>
#include <QLabel>
#include <QLocale>
#include <QMimeData>
#include <QRadioButton>
#include <QSettings>
#include <QUrl>

namespace {

// The real window with the picture commands driven as a person would, through
// their menu items and a drop on the window.
class PictureCommandsTest : public FilesTest {
protected:
    // Dither Pictures is kept between runs; the next test starts without it.
    void TearDown() override { QSettings().clear(); }

    void trigger(const QString& action) { control<QAction>(action)->trigger(); }

    void importPicture(const std::optional<QString>& file, std::optional<ImportChoice> how = std::nullopt)
    {
        dialogs.files = {file};
        dialogs.imports = {how};
        trigger(QStringLiteral("importPicture"));
    }

    void exportPng(const std::optional<QString>& file)
    {
        dialogs.files = {file};
        trigger(QStringLiteral("exportPng"));
    }

    // A drop on the window; returns whether the window took the drag.
    bool drop(const QMimeData& data)
    {
        QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &dropped);
        // The drop runs once the drag has ended.
        QCoreApplication::processEvents();
        return true;
    }

    // A file dropped on the window; like open(), it lets go of whatever the
    // test painted.
    bool dropFile(const QString& file)
    {
        dialogs.choices = {QStringLiteral("Discard")};
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        return drop(data);
    }

    // Whether a save asked about colours outside the palette.
    bool askedToSnap() const
    {
        return std::any_of(dialogs.questions.begin(), dialogs.questions.end(), [](const AskedQuestion& asked) {
            return asked.answers.contains(QStringLiteral("Snap and Save"));
        });
    }

    Colour nearest(Colour colour)
    {
        return state().fsPalette.colour(nearestPaletteIndex(state().fsPalette, colour));
    }

    // The state a refused picture must leave alone.
    struct Untouched {
        QImage canvas;
        QImage background;
        QString caption;
        QString path;
        QString title;
    };
    Untouched untouched()
    {
        window->refresh(); // the caption as after any handler
        const Document& document = state().document;
        return {canvasImage(), document.canvas.background(), caption(), document.currentPath,
                document.currentTitle};
    }
    void expectUntouched(const Untouched& before, const std::string& what)
    {
        const Document& document = state().document;
        EXPECT_EQ(canvasImage(), before.canvas) << what;
        EXPECT_EQ(document.canvas.background(), before.background) << what;
        EXPECT_EQ(caption(), before.caption) << what;
        EXPECT_EQ(document.currentPath, before.path) << what;
        EXPECT_EQ(document.currentTitle, before.title) << what;
        EXPECT_EQ(dialogs.waitCursorDepth, 0) << what;
    }
};

QImage readBack(const QString& path)
{
    QImageReader reader(path);
    return reader.read();
}

QList<QRgb> fsTable()
{
    return fsIndexedImage(QSize(1, 1)).colorTable();
}

// Import's choice replacing the canvas as the old 1:1 (Fit::None) and the
// stretching fits did.
// Without the merge with the canvas's entries (its own test is below): a
// photo's pixel that happens to have the colour under it would keep the
// canvas's pixel, where these tests compare with the picture snapped alone.
ImportChoice replacing(Fit fit, SnapMethod method)
{
    if (fit == Fit::None)
        return {Framing::OwnSize, Fit::Smooth, method, Placement::ReplaceCanvas, false};
    return {Framing::Stretch, fit, method, Placement::ReplaceCanvas, false};
}

} // namespace

// Open, a file dropped on the window, and Paste of the same picture all show
// it in palette colours: nearest, or dithered when Dither Pictures is on.
TEST_F(PictureCommandsTest, PicturesComeInSnappedAsDitherPicturesSays)
{
    const QImage photo = photoLike(300, 200);
    const QString file = write(QStringLiteral("photo.png"), encoded(photo, "png"));
    const QImage placed = fitToCanvas(photo, Fit::None);
    for (const bool dither : {false, true}) {
        control<QAction>(QStringLiteral("ditherPictures"))->setChecked(dither);
        const SnapMethod method = dither ? SnapMethod::Dither : SnapMethod::Nearest;
        const QImage expected = snapToPalette(placed, state().fsPalette, method);

        markCanvas();
        open(file);
        EXPECT_EQ(canvasImage(), expected) << "open, dither " << dither;
        EXPECT_EQ(state().document.canvas.background(), expected);
        EXPECT_EQ(state().document.currentTitle, QStringLiteral("photo.png"));
        EXPECT_EQ(caption(), QStringLiteral("Pelmora Lite - photo.png"));

        markCanvas();
        ASSERT_TRUE(dropFile(file));
        EXPECT_EQ(canvasImage(), expected) << "drop, dither " << dither;

        markCanvas();
        QGuiApplication::clipboard()->setImage(photo);
        click(controls::pasteButton);
        EXPECT_EQ(canvasImage(), expected) << "paste, dither " << dither;
    }
    EXPECT_EQ(takeMessages(), QString());
    QGuiApplication::clipboard()->clear();
}

TEST_F(PictureCommandsTest, DitherPicturesIsKeptBetweenRuns)
{
    EXPECT_FALSE(control<QAction>(QStringLiteral("ditherPictures"))->isChecked());
    EXPECT_EQ(state().tool.pictureSnap, SnapMethod::Nearest);
    control<QAction>(QStringLiteral("ditherPictures"))->setChecked(true);
    EXPECT_EQ(state().tool.pictureSnap, SnapMethod::Dither);

    MainWindow next(dialogs);
    EXPECT_TRUE(next.findChild<QAction*>(QStringLiteral("ditherPictures"))->isChecked());
    EXPECT_EQ(next.state().tool.pictureSnap, SnapMethod::Dither);
}

// Every palette index goes from a texture to a PNG and back through the
// editor, whichever way the PNG is written and read. The PNG keeps all 128
// indices; the canvas holds colours, so the repeated greys 122 to 127 come
// back as the lower index of their pair, as any texture save writes them.
TEST_F(PictureCommandsTest, EveryPaletteIndexSurvivesTextureToPngToTexture)
{
    const QByteArray original = countingTexture(); // byte k holds index k mod 128
    const QString texture = write(QStringLiteral("every.r8"), original);
    const QString png = path(QStringLiteral("every.png"));
    const auto exported = [&] { exportPng(png); };
    const auto savedAsPng = [&] { save(png); };
    const auto importedAs = [&](Fit fit) { return [&, fit] { importPicture(png, replacing(fit, SnapMethod::Dither)); }; };
    const struct {
        const char* route;
        std::function<void()> out;
        std::function<void()> in;
    } routes[] = {
        {"Export PNG, Open", exported, [&] { open(png); }},
        {"Save as .png, Open", savedAsPng, [&] { open(png); }},
        {"Export PNG, drop", exported, [&] { dropFile(png); }},
        {"Export PNG, Import 1:1", exported, importedAs(Fit::None)},
        {"Save as .png, Import smooth", savedAsPng, importedAs(Fit::Smooth)},
        {"Export PNG, Import nearest", exported, importedAs(Fit::Nearest)},
    };
    // Every byte comes back, the repeated greys (122 to 127) under their own
    // index.
    const QByteArray& expected = original;
    for (const auto& route : routes) {
        open(texture);
        route.out();
        const QImage written = readBack(png);
        ASSERT_EQ(written.format(), QImage::Format_Indexed8) << route.route;
        EXPECT_EQ(written.colorTable(), fsTable()) << route.route;
        int wrong = 0;
        for (int offset = 0; offset < textureBytes; ++offset) {
            const QPoint at = filePositionToCanvas(offset / 256, offset % 256);
            wrong += written.pixelIndex(at) != expected[offset];
        }
        EXPECT_EQ(wrong, 0) << route.route;

        markCanvas();
        route.in();
        save(path(QStringLiteral("back.r8")));
        EXPECT_EQ(readAll(path(QStringLiteral("back.r8"))), expected) << route.route;
        EXPECT_EQ(takeMessages(), QString()) << route.route;
        EXPECT_FALSE(askedToSnap()) << route.route;
    }
}

// Save as .png writes the FS-indexed PNG when the canvas holds palette colours
// alone, and an RGB PNG that keeps every colour otherwise: never texture bytes.
TEST_F(PictureCommandsTest, SaveAsPngKeepsWhatTheCanvasShows)
{
    fillSurface(state().document.canvas, qRgb(0, 0, 0xC0));
    save(path(QStringLiteral("palette.PNG")));
    EXPECT_EQ(readBack(path(QStringLiteral("palette.PNG"))).format(), QImage::Format_Indexed8);

    state().document.canvas.setPixel(5, 6, 0x123456);
    save(path(QStringLiteral("outside.png")));
    const QImage written = readBack(path(QStringLiteral("outside.png")));
    EXPECT_NE(written.format(), QImage::Format_Indexed8);
    EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), canvasImage());
    EXPECT_FALSE(askedToSnap());
    EXPECT_EQ(takeMessages(), QString());
    EXPECT_EQ(state().document.currentTitle, QStringLiteral("outside.png"));
}

// Open reads what Qt reads, but Save writes textures, PNG and BMP alone.
TEST_F(PictureCommandsTest, SaveRefusesAFormatItCannotWriteAndChangesNothing)
{
    open(write(QStringLiteral("plane.r8"), countingTexture()));
    const Untouched before = untouched();
    dialogs.files = {path(QStringLiteral("plane.jpg"))};
    EXPECT_EQ(saveCommand(state()), SaveOutcome::Failed);
    window->refresh();
    EXPECT_EQ(takeMessages(), QStringLiteral("Error saving file!: Pictures named .jpg can be opened but not saved.  "
                                             "Save a picture with a name ending in .png or .bmp, or choose a "
                                             "texture name."));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("plane.jpg"))));
    expectUntouched(before, "plane.jpg");
}

TEST(PictureFormats, TheDialogOffersTexturesPicturesAndEveryFile)
{
    const QStringList open = fileDialogFilter(FileDialogMode::Open).split(QStringLiteral(";;"));
    ASSERT_EQ(open.size(), 3);
    // Bitmaps made for the simulator show beside the textures, as they
    // always did, without switching the filter.
    EXPECT_EQ(open[0], QStringLiteral("FS Textures (*.?af *.r8 *.bmp *.txr)"));
    EXPECT_TRUE(open[1].startsWith(QStringLiteral("Pictures (*.bmp *.png "))) << open[1].toStdString();
    for (const char* qtFormat : {"*.jpg", "*.gif", "*.ppm"})
        EXPECT_TRUE(open[1].contains(QLatin1String(qtFormat))) << qtFormat;
    EXPECT_EQ(open[2], QStringLiteral("All files (*)"));
    EXPECT_EQ(fileDialogFilter(FileDialogMode::Save),
              QStringLiteral("FS Textures (*.?af *.r8 *.bmp *.txr);;Pictures (*.bmp *.png);;All files (*)"));
    EXPECT_EQ(fileDialogFilter(FileDialogMode::Import), open[1] + QStringLiteral(";;All files (*)"));
    EXPECT_EQ(fileDialogFilter(FileDialogMode::Export), QStringLiteral("PNG pictures (*.png)"));
}

// A picture that cannot be read says why and leaves the canvas, its
// background, the caption and the current file as they were, whichever way
// it came.
TEST_F(PictureCommandsTest, BadPicturesAreRefusedWithTheReasonAndLoseNothing)
{
    const QByteArray png = encoded(photoLike(64, 64), "png");
    const struct {
        const char* name;
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {"cut.png", png.left(png.size() - 100), "truncated"},
        {"notes.png", "These are my notes, not a picture.\n", "not a picture Qt can read"},
        {"giant.png", pngClaiming(100000, 100000), "too large: 100000 x 100000"},
        {"flat.png", pngClaiming(0, 16), "empty picture"},
        {"empty.png", {}, "empty picture"},
        {"photo.jpg", encoded(photoLike(64, 64), "jpg").left(300), "truncated"},
    };

    open(write(QStringLiteral("good.r8"), countingTexture()));
    click(controls::copyButton); // a background picture that must stay
    markCanvas();
    const Untouched before = untouched();
    for (const auto& row : cases) {
        const QString name = QString::fromLatin1(row.name);
        const QString file = write(name, row.bytes);
        const QString reason = QLatin1String(row.reason) + QLatin1Char('.');

        open(file);
        EXPECT_EQ(takeMessages(), QStringLiteral("Error opening file!: The picture ") + name
                      + QStringLiteral(" cannot be opened: ") + reason);
        expectUntouched(before, std::string("open ") + row.name);

        ASSERT_TRUE(dropFile(file));
        EXPECT_EQ(takeMessages(), QStringLiteral("Error opening file!: The picture ") + name
                      + QStringLiteral(" cannot be opened: ") + reason);
        expectUntouched(before, std::string("drop ") + row.name);

        importPicture(file, replacing(Fit::Smooth, SnapMethod::Nearest));
        EXPECT_EQ(takeMessages(), QStringLiteral("Import Picture: The picture ") + name
                      + QStringLiteral(" cannot be imported: ") + reason);
        expectUntouched(before, std::string("import ") + row.name);

        QMimeData data;
        data.setData(QStringLiteral("image/png"), row.bytes);
        ASSERT_TRUE(drop(data));
        EXPECT_TRUE(takeMessages().startsWith(QStringLiteral("Drop: The dropped picture cannot be used: ")));
        expectUntouched(before, std::string("dropped data ") + row.name);
    }
    QGuiApplication::clipboard()->clear();
}

// A drop of a texture opens it as Open would; picture data without a file is
// pasted; what is neither is not taken.
TEST_F(PictureCommandsTest, DropsOpenFilesAndPastePictureData)
{
    const QString texture = write(QStringLiteral("CESSNA.0AF"), countingTexture());
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(texture), QUrl::fromLocalFile(path(QStringLiteral("other.r8")))});
    ASSERT_TRUE(drop(files));
    EXPECT_EQ(caption(), QStringLiteral("Pelmora Lite - CESSNA.0AF"));
    EXPECT_EQ(state().document.currentPath, texture);
    EXPECT_EQ(canvasPixel(255, 255), state().fsPalette.colour(0));

    const QImage photo = photoLike(256, 256, 9);
    QMimeData data;
    data.setData(QStringLiteral("image/png"), encoded(photo, "png"));
    ASSERT_TRUE(drop(data));
    EXPECT_EQ(canvasImage(), snapToPalette(photo, state().fsPalette, SnapMethod::Nearest));
    EXPECT_EQ(state().document.currentPath, texture);
    EXPECT_EQ(caption(), QStringLiteral("Pelmora Lite - CESSNA.0AF*"));
    EXPECT_EQ(state().document.history.undoName(), QStringLiteral("Drop"));

    // A file dropped on unsaved work asks first; Cancel keeps the work.
    const QImage unsaved = canvasImage();
    dialogs.choices = {QStringLiteral("Cancel")};
    ASSERT_TRUE(drop(files));
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].text, QStringLiteral("Save changes to CESSNA.0AF?"));
    EXPECT_EQ(canvasImage(), unsaved);
    EXPECT_EQ(caption(), QStringLiteral("Pelmora Lite - CESSNA.0AF*"));

    const QImage before = canvasImage();
    QMimeData text;
    text.setText(QStringLiteral("not a picture"));
    text.setUrls({QUrl(QStringLiteral("https://example.org/skin.png"))});
    EXPECT_FALSE(drop(text));
    EXPECT_EQ(canvasImage(), before);
    EXPECT_EQ(takeMessages(), QString());
}

// Import fits and snaps as the dialog was answered, and the canvas is the
// preview the dialog showed; the caption and the current file stay. Each
// dialog starts as the last was answered.
TEST_F(PictureCommandsTest, ImportShowsThePreviewItTakes)
{
    open(write(QStringLiteral("plane.r8"), countingTexture()));
    state().tool.pictureSnap = SnapMethod::Dither;
    const QImage photo = photoLike(1024, 512);
    const QString file = write(QStringLiteral("logo.png"), encoded(photo, "png"));
    ImportChoice initial {Framing::Stretch, Fit::Smooth, SnapMethod::Dither, Placement::ReplaceCanvas};
    for (const Fit fit : {Fit::Smooth, Fit::Nearest, Fit::None}) {
        for (const SnapMethod method : {SnapMethod::Nearest, SnapMethod::Dither}) {
            markCanvas();
            importPicture(file, replacing(fit, method));
            const OfferedImport& offered = dialogs.importsOffered.back();
            EXPECT_EQ(offered.name, QStringLiteral("logo.png"));
            EXPECT_EQ(offered.size, QSize(1024, 512));
            EXPECT_EQ(offered.initial, initial);
            EXPECT_EQ(canvasImage(), offered.preview.canvas.colours);
            EXPECT_EQ(canvasImage(), snapToPalette(fitToCanvas(photo, fit), state().fsPalette, method));
            initial = replacing(fit, method);
        }
    }
    EXPECT_EQ(dialogs.fileDialogs.back(), FileDialogMode::Import);
    EXPECT_EQ(dialogs.fileDialogStartPaths.back(), folder.path());
    EXPECT_EQ(caption(), QStringLiteral("Pelmora Lite - plane.r8*"));
    EXPECT_EQ(state().document.history.undoName(), QStringLiteral("Import Picture"));
    EXPECT_EQ(state().document.currentPath, path(QStringLiteral("plane.r8")));
    EXPECT_EQ(takeMessages(), QString());

    // Cancelling either dialog changes nothing.
    const Untouched before = untouched();
    importPicture(std::nullopt);
    importPicture(file, std::nullopt);
    expectUntouched(before, "cancelled import");
    EXPECT_EQ(state().tool.lastImport, initial) << "a cancelled dialog's choice is not kept";

    // The next run starts where this one left off.
    MainWindow next(dialogs);
    EXPECT_EQ(next.state().tool.lastImport, initial);
}

// A large JPEG is decoded at a fraction of its size for a framing that scales
// it, as the converter decodes it, and whole for its own size; the dialog
// names its own size either way.
TEST_F(PictureCommandsTest, ImportDecodesALargeJpegOnlyAsLargeAsTheFramingNeeds)
{
    open(write(QStringLiteral("plane.r8"), countingTexture()));
    const QString file = write(QStringLiteral("photo.jpg"), encoded(photoLike(1024, 1024, 9), "jpeg"));
    const QImage reduced = readPictureToFit(file).image;
    const QImage whole = readPicture(file).image;
    ASSERT_EQ(reduced.size(), QSize(512, 512));
    for (const Fit fit : {Fit::Smooth, Fit::Nearest, Fit::None}) {
        importPicture(file, replacing(fit, SnapMethod::Dither));
        EXPECT_EQ(dialogs.importsOffered.back().size, QSize(1024, 1024));
        EXPECT_EQ(canvasImage(), snapToPalette(fitToCanvas(fit == Fit::None ? whole : reduced, fit),
                                               state().fsPalette, SnapMethod::Dither));
    }
    EXPECT_EQ(takeMessages(), QString());
}

// Fit inside a 4:3 logo replacing the canvas: the picture takes the 256 x 192
// band it fits in and the canvas above and below stays, as the preview
// showed it.
TEST_F(PictureCommandsTest, ImportFittedInsideLeavesTheRestOfTheCanvas)
{
    open(write(QStringLiteral("plane.r8"), countingTexture()));
    const QImage before = canvasImage();
    const QString file = write(QStringLiteral("photo.png"), encoded(photoLike(400, 300), "png"));
    importPicture(file, ImportChoice {Framing::Inside, Fit::Smooth, SnapMethod::Dither, Placement::ReplaceCanvas});
    const QImage after = canvasImage();
    EXPECT_EQ(after, dialogs.importsOffered.back().preview.canvas.colours);
    EXPECT_EQ(after.copy(0, 0, 256, 32), before.copy(0, 0, 256, 32));
    EXPECT_EQ(after.copy(0, 224, 256, 32), before.copy(0, 224, 256, 32));
    EXPECT_NE(after.copy(0, 32, 256, 192), before.copy(0, 32, 256, 192));
    EXPECT_EQ(state().document.history.undoName(), QStringLiteral("Import Picture"));
    EXPECT_EQ(takeMessages(), QString());
}

// A logo with transparent surroundings imported as a floating picture: the
// canvas is untouched until it is dropped; it floats with the very pixels
// the preview made; moved and dropped, it changes only the pixels under its
// opaque part, as one step that one Undo takes back whole.
TEST_F(PictureCommandsTest, ImportPlacedFloatingThenDroppedIsOneStep)
{
    open(write(QStringLiteral("plane.r8"), countingTexture()));
    const QImage before = canvasImage();
    QImage logo(40, 30, QImage::Format_ARGB32);
    logo.fill(Qt::transparent);
    for (int y = 5; y < 25; ++y)
        for (int x = 8 + y % 3; x < 32; ++x)
            logo.setPixel(x, y, state().fsPalette.colour(64 + x % 5) | 0xFF000000u);
    const QString file = write(QStringLiteral("logo.png"), encoded(logo, "png"));
    const std::size_t stepsBefore = state().document.history.stepCount();

    importPicture(file, ImportChoice {Framing::OwnSize, Fit::Smooth, SnapMethod::Nearest, Placement::Floating});
    const ImportResult& shown = dialogs.importsOffered.back().preview;
    ASSERT_TRUE(isFloating(state()));
    EXPECT_EQ(state().tool.selection.floating.colours.constBits(), shown.floating.colours.constBits()) << "made once";
    EXPECT_EQ(state().tool.selection.floatingAt, shown.at);
    EXPECT_EQ(canvasImage(), before);
    EXPECT_EQ(state().document.history.stepCount(), stepsBefore);

    nudgeSelection(state(), 3, -2);
    trigger(QStringLiteral("dropAction"));
    EXPECT_FALSE(isFloating(state()));
    EXPECT_EQ(state().document.history.stepCount(), stepsBefore + 1);
    EXPECT_EQ(state().document.history.undoName(), QStringLiteral("Import Picture"));
    const QImage after = canvasImage();
    const QPoint at = shown.at + QPoint(3, -2);
    int wrong = 0;
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            const QPoint inLogo = QPoint(x, y) - at;
            const bool opaque = logo.rect().contains(inLogo) && qAlpha(logo.pixel(inLogo)) == 255;
            wrong += after.pixel(x, y) != (opaque ? logo.pixel(inLogo) : before.pixel(x, y));
        }
    }
    EXPECT_EQ(wrong, 0);

    trigger(QStringLiteral("undoAction"));
    EXPECT_EQ(canvasImage(), before);
    trigger(QStringLiteral("redoAction"));
    EXPECT_EQ(canvasImage(), after);
    EXPECT_EQ(takeMessages(), QString());
}

// Export writes the FS-indexed PNG (outside colours as their nearest palette
// colour) beside the current file, and the texture stays the current file.
TEST_F(PictureCommandsTest, ExportWritesTheFsIndexedPngAndKeepsTheCurrentFile)
{
    open(write(QStringLiteral("CESSNA.0AF"), countingTexture()));
    state().document.canvas.setPixel(3, 4, 0x123456);
    const Untouched before = untouched();
    exportPng(path(QStringLiteral("shared.png")));
    EXPECT_EQ(dialogs.fileDialogs.back(), FileDialogMode::Export);
    EXPECT_EQ(dialogs.fileDialogStartPaths.back(), path(QStringLiteral("CESSNA.png")));
    const QImage written = readBack(path(QStringLiteral("shared.png")));
    ASSERT_EQ(written.format(), QImage::Format_Indexed8);
    EXPECT_EQ(written.colorTable(), fsTable());
    EXPECT_EQ(written.pixelIndex(3, 4), nearestPaletteIndex(state().fsPalette, 0x123456));
    EXPECT_EQ(written.pixelIndex(255, 255), 0);
    expectUntouched(before, "export");
    EXPECT_EQ(takeMessages(), QString());

    QDir(folder.path()).mkdir(QStringLiteral("taken.png"));
    exportPng(path(QStringLiteral("taken.png")));
    EXPECT_EQ(takeMessages(), QStringLiteral("Error saving file!: ") + errorNumberText(EISDIR));

    // Never under another ending: over the open texture it would leave a
    // PNG where the texture was.
    for (const QString& name : {QStringLiteral("CESSNA.0AF"), QStringLiteral("skin.bmp")}) {
        exportPng(path(name));
        EXPECT_EQ(takeMessages(), QStringLiteral("Error saving file!: Export PNG writes PNG pictures only.  "
                                                 "Choose a name ending in .png."));
    }
    EXPECT_EQ(readAll(path(QStringLiteral("CESSNA.0AF"))), countingTexture());
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("skin.bmp"))));
}

// A texture save of a canvas with colours outside the palette asks first;
// each answer does what it says, and Cancel writes and changes nothing.
TEST_F(PictureCommandsTest, ATextureSaveAsksBeforeTurningColoursWhite)
{
    const QString texture = write(QStringLiteral("old.r8"), countingTexture());
    open(texture);
    const QImage photo = photoLike(128, 128);
    Surface& canvas = state().document.canvas;
    paintPicture(canvas, photo); // drawn in its own colours, as a background kept from before would be
    const QImage shown = canvasImage();
    int outside = 0;
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            outside += !state().fsPalette.findIndex(fromRgb(photo.pixel(x, y)));

    dialogs.choices = {QStringLiteral("Cancel")};
    save(path(QStringLiteral("new.r8")));
    ASSERT_EQ(dialogs.questions.size(), 1u);
    const AskedQuestion& asked = dialogs.questions[0];
    EXPECT_EQ(asked.title, QStringLiteral("Save"));
    EXPECT_EQ(asked.answers, (QStringList {"Snap and Save", "Save as White", "Cancel"}));
    EXPECT_EQ(asked.text, QLocale(QLocale::English).toString(outside)
                  + QStringLiteral(" pixels of the canvas have colours outside the FS palette, which a texture "
                                   "cannot hold.  Snap them to the nearest palette colours and save, or save "
                                   "them as white?"));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("new.r8"))));
    EXPECT_EQ(canvasImage(), shown);
    EXPECT_EQ(state().document.currentPath, texture);
    EXPECT_EQ(caption(), QStringLiteral("Pelmora Lite - old.r8*"));
    EXPECT_EQ(takeMessages(), QString());

    dialogs.choices = {QStringLiteral("Snap and Save")};
    save(path(QStringLiteral("new.r8")));
    EXPECT_EQ(takeMessages(), QString());
    EXPECT_EQ(caption(), QStringLiteral("Pelmora - new.r8"));
    const QImage snapped = canvasImage();
    EXPECT_EQ(snapped.copy(0, 0, 128, 128), snapToPalette(photo, state().fsPalette, SnapMethod::Nearest));
    EXPECT_EQ(snapped.copy(128, 0, 128, 256), shown.copy(128, 0, 128, 256));
    EXPECT_EQ(state().document.history.undoName(), QStringLiteral("Snap to Palette"));
    // No white where the picture had colour: the file holds what the canvas shows.
    dialogs.questions.clear();
    open(path(QStringLiteral("new.r8")));
    EXPECT_EQ(canvasImage(), snapped);
    save(path(QStringLiteral("again.r8")));
    EXPECT_TRUE(dialogs.questions.empty()) << "a snapped canvas asks nothing";
}

// A texture exported, edited in ImageMagick (a rectangle drawn, the colour
// table reordered and shrunk by -remap, so only colours say what a pixel is)
// and imported back: every byte outside the rectangle is the original, the
// repeated greys included, and the rectangle has the drawn colour's index.
// Without the entry merge the greys the texture held as 122 to 127 come back
// as their twins, and floating the picture back in place merges as replacing
// does.
TEST_F(PictureCommandsTest, ImportKeepsTheTexturesIndicesWhereTheColourIsUnchanged)
{
    const std::optional<QString> magick = imageMagick(QStringLiteral("convert"));
    if (!magick)
        GTEST_SKIP() << "ImageMagick is not installed";
    const QByteArray original = everyIndexTexture(23);
    const QString texture = write(QStringLiteral("plane.oaf"), original);
    open(texture);
    exportPng(path(QStringLiteral("plane.png")));
    ASSERT_TRUE(reversedDistinctPalette().save(path(QStringLiteral("table.png"))));
    constexpr int red = 40;
    const QRect rectangle(10, 20, 51, 31);
    const QString edited = path(QStringLiteral("edited.png"));
    ASSERT_EQ(run(*magick, {path(QStringLiteral("plane.png")), QStringLiteral("+antialias"), QStringLiteral("-fill"),
                            QStringLiteral("#%1").arg(fsPalette().colour(red), 6, 16, QLatin1Char('0')),
                            QStringLiteral("-draw"),
                            QStringLiteral("rectangle %1,%2 %3,%4")
                                .arg(rectangle.left())
                                .arg(rectangle.top())
                                .arg(rectangle.right())
                                .arg(rectangle.bottom()),
                            QStringLiteral("+dither"), QStringLiteral("-remap"), path(QStringLiteral("table.png")),
                            QStringLiteral("PNG:") + edited}),
              QString());
    ASSERT_FALSE(fsIndexedPicture(QImage(edited))) << "the edited picture should hold colours, not FS indices";

    const struct {
        const char* how;
        Placement placement;
        bool keepEntries;
    } cases[] = {
        {"replacing", Placement::ReplaceCanvas, true},
        {"floating, dropped where it came in", Placement::Floating, true},
        {"replacing, without the merge", Placement::ReplaceCanvas, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        open(texture);
        importPicture(edited, ImportChoice {Framing::Stretch, Fit::Nearest, SnapMethod::Nearest, c.placement,
                                            c.keepEntries});
        if (c.placement == Placement::Floating)
            QTest::keyClick(window.get(), Qt::Key_Return);
        save(path(QStringLiteral("back.oaf")));
        const QByteArray back = readAll(path(QStringLiteral("back.oaf")));
        ASSERT_EQ(back.size(), textureBytes);
        int wrongOutside = 0, wrongInside = 0, twinsLost = 0;
        for (int offset = 0; offset < textureBytes; ++offset) {
            const bool inside = rectangle.contains(filePositionToCanvas(offset / 256, offset % 256));
            const int was = static_cast<uchar>(original[offset]);
            const int now = static_cast<uchar>(back[offset]);
            wrongInside += inside && now != red;
            wrongOutside += !inside && now != was;
            twinsLost += !inside && was >= 122 && now == *fsPalette().findIndex(fsPalette().colour(was));
        }
        EXPECT_EQ(wrongInside, 0);
        if (c.keepEntries) {
            EXPECT_EQ(wrongOutside, 0);
        } else {
            EXPECT_GT(twinsLost, 0);
            EXPECT_EQ(wrongOutside, twinsLost) << "only the twins may differ";
        }
    }
}
