#include "core/palette_snap.h"
#include "files/open_command.h"
#include "files_fixture.h"
#include "picture_fixtures.h"

#include <QBuffer>
#include <QtEndian>
#include <functional>
#include <sys/stat.h>

namespace {

QByteArray bitmapBytes(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "BMP");
    return bytes;
}

// In palette colours (red 116, blue 118), which a picture keeps on the canvas.
QImage checkerboard(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, (x + y) % 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 0xC0));
    return picture;
}

QString pictureRefused(const QString& name, const QString& reason)
{
    return QStringLiteral("Error opening file!: The picture %1 cannot be opened: %2.").arg(name, reason);
}

// A 24-bit bitmap header claiming width x height pixels, followed by a few
// bytes of pixel data.
QByteArray bitmapHeader(qint32 width, qint32 height)
{
    QByteArray bytes(54 + 16, '\0');
    auto put32 = [&](int at, quint32 value) { qToLittleEndian(value, bytes.data() + at); };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, static_cast<quint32>(bytes.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<quint32>(width));
    put32(22, static_cast<quint32>(height));
    qToLittleEndian<quint16>(1, bytes.data() + 26);
    qToLittleEndian<quint16>(24, bytes.data() + 28);
    return bytes;
}

// A bitmap file with a 40-byte information header, followed by `rest`: the
// colour table or masks, then the pixel data, as the case needs.
QByteArray bitmapFile(qint32 width, qint32 height, quint16 bitsPerPixel, quint32 compression,
                      quint32 pixelDataOffset, const QByteArray& rest, quint32 coloursUsed = 0)
{
    QByteArray bytes(54, '\0');
    const auto put16 = [&](int at, quint16 value) { qToLittleEndian(value, bytes.data() + at); };
    const auto put32 = [&](int at, quint32 value) { qToLittleEndian(value, bytes.data() + at); };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, static_cast<quint32>(54 + rest.size()));
    put32(10, pixelDataOffset);
    put32(14, 40);
    put32(18, static_cast<quint32>(width));
    put32(22, static_cast<quint32>(height));
    put16(26, 1);
    put16(28, bitsPerPixel);
    put32(30, compression);
    put32(34, static_cast<quint32>(rest.size()));
    put32(46, coloursUsed);
    return bytes + rest;
}

QByteArray littleEndian32(std::initializer_list<quint32> values)
{
    QByteArray bytes;
    for (const quint32 value : values)
        bytes.append(reinterpret_cast<const char*>(&value), 4); // the test machine is little-endian
    return bytes;
}

} // namespace

TEST_F(FilesTest, OpenPaintsTheTextureAndSetsTheCaption)
{
    QByteArray bytes = countingTexture();
    bytes[0] = 10;
    const QString texture = write(QStringLiteral("CESSNA.0AF"), bytes);
    open(texture);
    EXPECT_EQ(canvasPixel(255, 255), state().fsPalette.colour(10));
    EXPECT_EQ(canvasPixel(0, 0), state().fsPalette.ink(127)); // byte 255
    EXPECT_EQ(caption(), QStringLiteral("Pelmora Lite - CESSNA.0AF"));
    EXPECT_EQ(state().document.currentPath, texture);
    EXPECT_EQ(state().document.currentTitle, QStringLiteral("CESSNA.0AF"));
    EXPECT_EQ(takeMessages(), QString());
    EXPECT_EQ(dialogs.waitCursorShown, 1);
    EXPECT_EQ(dialogs.waitCursorDepth, 0);
    EXPECT_EQ(state().view.progress.rows, 256);
}

TEST_F(FilesTest, SceneryColoursAreWhiteWithOneWarningAfterPainting)
{
    QByteArray bytes(textureBytes, '\0');
    bytes[0] = 10;
    bytes[65535] = static_cast<char>(200);
    const QString texture = write(QStringLiteral("scenery.r8"), bytes);
    open(texture);
    EXPECT_EQ(canvasPixel(255, 0), classicWhite);
    EXPECT_EQ(canvasPixel(255, 255), state().fsPalette.colour(10));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Warning!"));
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(dialogs.messages[0].text,
              QStringLiteral("Colours from the FS scenery palette have been used in this file.  The colours "
                             "cannot be displayed normally so the colours have been set to white.  This will not "
                             "affect the texture unless you re-save it.  This should not cause a problem if the "
                             "texture is an aircraft texture."));
    EXPECT_EQ(caption(), QStringLiteral("Pelmora Lite - scenery.r8"));
}

TEST(FileMessages, SceneryWarningComesAfterTheCanvasIsPaintedAndTheCaptionSet)
{
    // Dialogs that note what the canvas and caption were when a message came.
    struct Observer : ScriptedDialogs {
        EditorState* state = nullptr;
        std::vector<std::pair<Colour, QString>> seen;
        MessageAnswer showMessage(const QString& text, const QString& title, MessageIcon icon) override
        {
            seen.emplace_back(state->document.canvas.point(0, 0), state->view.caption);
            return ScriptedDialogs::showMessage(text, title, icon);
        }
    } dialogs;
    EditorState state(dialogs);
    dialogs.state = &state;
    QTemporaryDir folder;
    QByteArray bytes(textureBytes, '\0');
    bytes[65535] = static_cast<char>(200);
    QFile file(folder.filePath(QStringLiteral("s.r8")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    dialogs.files = {file.fileName()};
    openCommand(state);
    ASSERT_EQ(dialogs.seen.size(), 1u);
    EXPECT_EQ(dialogs.seen[0], std::make_pair(classicBlack, QStringLiteral("Pelmora Lite - s.r8")));
}

// A picture format's name opens a picture, whatever format its contents
// are; bitmaps go by their last three letters alone.
TEST_F(FilesTest, PictureNamesInAnyCaseLoadAPictureAndOthersAreTextures)
{
    const QByteArray picture = bitmapBytes(checkerboard(40, 30));
    const QByteArray png = encoded(checkerboard(40, 30), "png");
    const std::pair<const char*, QByteArray> pictures[] = {
        {"SKIN.BMP", picture}, {"skin.bmp", picture}, {"cessnabmp", picture},
        {"skin.png", png},     {"SKIN.PNG", png},     {"png-inside.bmp", png},
        {"skin.ppm", encoded(checkerboard(40, 30), "ppm")},
    };
    for (const auto& [name, bytes] : pictures) {
        const QImage before = markCanvas();
        open(write(QString::fromLatin1(name), bytes));
        EXPECT_EQ(takeMessages(), QString()) << name;
        EXPECT_EQ(canvasPixel(0, 0), 0x0000C0) << name;
        EXPECT_EQ(canvasPixel(1, 0), 0xFF0000) << name;
        EXPECT_EQ(canvasPixel(100, 100), classicWhite) << name; // beyond the picture
        EXPECT_EQ(caption(), QStringLiteral("Pelmora Lite - ") + QString::fromLatin1(name)) << name;
        EXPECT_EQ(state().document.currentTitle, QString::fromLatin1(name));
        EXPECT_NE(canvasImage(), before);
    }
    // Not a bitmap by name: a texture of the wrong size.
    open(write(QStringLiteral("skin.bmpx"), picture));
    EXPECT_EQ(takeMessages(), QStringLiteral("Pelmora Lite: ") + badSizeText);
    // ... unless it is 65,536 bytes long.
    open(write(QStringLiteral("texture.bmpx"), countingTexture()));
    EXPECT_EQ(takeMessages(), QString());
    EXPECT_EQ(caption(), QStringLiteral("Pelmora Lite - texture.bmpx"));
}

// Values beyond a bitmap's two-colour table reach the canvas as opaque black,
// not as whatever memory follows the table; the table's colours come in as
// their nearest palette colours. The pixels are read raw, alpha and all: what
// follows the table is often zeros, which read as black too.
TEST_F(FilesTest, ABitmapUsingValuesBeyondItsTableOpensDefined)
{
    open(write(QStringLiteral("short-table.bmp"), shortTableBitmap()));
    EXPECT_EQ(takeMessages(), QString());
    const Palette& palette = state().fsPalette;
    const auto nearest = [&](QRgb rgb) { return toRgb(palette.colour(nearestPaletteIndex(palette, fromRgb(rgb)))); };
    const QImage& canvas = state().document.canvas.drawnImage();
    for (int y = 0; y < 3; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        for (int x = 0; x < 9; ++x) {
            const int value = beyondTheTable(x, y);
            EXPECT_EQ(line[x], value < 2 ? nearest(shortTable[value]) : qRgb(0, 0, 0)) << x << ", " << y;
        }
    }
}

// After Open of a picture the caption, its modified mark and Save's proposal
// all speak of the picture: the file the canvas now shows, unchanged.
TEST_F(FilesTest, OpeningAPictureMakesItTheFileTheCaptionNamesAndSaveProposes)
{
    open(write(QStringLiteral("plane.r8"), countingTexture()));
    markCanvas();
    const QString picture = write(QStringLiteral("skin.png"), encoded(checkerboard(40, 30), "png"));
    open(picture);
    EXPECT_EQ(takeMessages(), QString());
    EXPECT_EQ(caption(), QStringLiteral("Pelmora Lite - skin.png"));
    save(std::nullopt);
    EXPECT_EQ(dialogs.fileDialogStartPaths.back(), picture);
    markCanvas();
    EXPECT_EQ(caption(), QStringLiteral("Pelmora Lite - skin.png*"));
}

TEST_F(FilesTest, CancellingTheDialogChangesNothing)
{
    open(write(QStringLiteral("first.r8"), countingTexture()));
    const QImage before = markCanvas();
    open(std::nullopt);
    EXPECT_EQ(dialogs.fileDialogs.back(), FileDialogMode::Open);
    EXPECT_EQ(dialogs.fileDialogStartPaths.back(), path(QStringLiteral("first.r8")));
    EXPECT_EQ(canvasImage(), before);
    EXPECT_EQ(takeMessages(), QString());
    EXPECT_EQ(state().document.currentPath, path(QStringLiteral("first.r8")));
    EXPECT_EQ(caption(), QStringLiteral("Pelmora Lite - first.r8*"));
}

// Every refused or failed load tells the user and leaves the canvas, the
// caption, the background picture and the current file as they were.
TEST_F(FilesTest, BadFilesAreRefusedWithAMessageAndLoseNothing)
{
    const QString failure = QStringLiteral("Error opening file!: ");
    const QString badSize = QStringLiteral("Pelmora Lite: ") + badSizeText;
    const QByteArray validBitmap = bitmapBytes(checkerboard(64, 64));
    const struct {
        const char* what;
        std::function<QString()> make;
        QString expected;
        bool needsUnprivilegedUser = false;
    } cases[] = {
        {"empty file", [&] { return write(QStringLiteral("empty.r8"), {}); }, badSize},
        {"65,535 bytes", [&] { return write(QStringLiteral("short.r8"), QByteArray(65535, 1)); }, badSize},
        {"65,537 bytes", [&] { return write(QStringLiteral("long.r8"), QByteArray(65537, 1)); }, badSize},
        {"several megabytes", [&] { return write(QStringLiteral("huge.txr"), QByteArray(5 << 20, 1)); }, badSize},
        {"a folder",
         [&] {
             QDir(folder.path()).mkdir(QStringLiteral("folder.r8"));
             return path(QStringLiteral("folder.r8"));
         },
         failure + errorNumberText(EISDIR)},
        {"a pipe",
         [&] {
             ::mkfifo(QFile::encodeName(path(QStringLiteral("pipe.r8"))).constData(), 0600);
             return path(QStringLiteral("pipe.r8"));
         },
         failure + errorNumberText(EOPNOTSUPP)},
        {"deleted after the dialog", [&] { return path(QStringLiteral("gone.r8")); }, failure + errorNumberText(ENOENT)},
        {"unreadable",
         [&] {
             const QString unreadable = write(QStringLiteral("locked.r8"), countingTexture());
             QFile::setPermissions(unreadable, {});
             return unreadable;
         },
         failure + errorNumberText(EACCES), true},
        {"a bitmap that is text",
         [&] { return write(QStringLiteral("notes.bmp"), "These are my notes, not a picture.\n"); },
         pictureRefused(QStringLiteral("notes.bmp"), QStringLiteral("not a picture Qt can read"))},
        {"a bitmap claiming 100,000 x 100,000 pixels",
         [&] { return write(QStringLiteral("giant.bmp"), bitmapHeader(100000, 100000)); },
         pictureRefused(QStringLiteral("giant.bmp"), QStringLiteral("too large"))},
        {"a truncated bitmap",
         [&] { return write(QStringLiteral("cut.bmp"), validBitmap.left(validBitmap.size() - 100)); },
         pictureRefused(QStringLiteral("cut.bmp"), QStringLiteral("truncated"))},
        {"an empty bitmap", [&] { return write(QStringLiteral("empty.bmp"), {}); },
         pictureRefused(QStringLiteral("empty.bmp"), QStringLiteral("empty picture"))},
        {"a folder named as a bitmap",
         [&] {
             QDir(folder.path()).mkdir(QStringLiteral("pictures.bmp"));
             return path(QStringLiteral("pictures.bmp"));
         },
         pictureRefused(QStringLiteral("pictures.bmp"), QStringLiteral("Is a directory"))},
        {"a missing bitmap", [&] { return path(QStringLiteral("gone.bmp")); },
         pictureRefused(QStringLiteral("gone.bmp"), QStringLiteral("No such file or directory"))},
    };

    const QString good = write(QStringLiteral("good.r8"), countingTexture());
    open(good);
    bool skippedAny = false;
    for (const auto& row : cases) {
        if (row.needsUnprivilegedUser && runningAsRoot()) {
            skippedAny = true;
            continue;
        }
        const QImage before = markCanvas();
        const QString captionBefore = caption(); // the work unsaved, and still so after
        open(row.make());
        EXPECT_EQ(takeMessages(), row.expected) << row.what;
        EXPECT_EQ(canvasImage(), before) << row.what;
        EXPECT_TRUE(state().document.canvas.background().isNull()) << row.what;
        EXPECT_EQ(caption(), captionBefore) << row.what;
        EXPECT_EQ(state().document.currentPath, good) << row.what;
        EXPECT_EQ(state().document.currentTitle, QStringLiteral("good.r8")) << row.what;
        EXPECT_EQ(dialogs.waitCursorDepth, 0) << row.what;
    }
    if (skippedAny)
        RERUN_UNPRIVILEGED();
}

TEST_F(FilesTest, ABitmapOfTheOldHeaderFormLoads)
{
    // A 2 x 1 bitmap with the 12-byte header and 24-bit pixels: blue, red
    // (palette colours, which the canvas keeps).
    QByteArray bytes(26 + 8, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    qToLittleEndian<quint32>(static_cast<quint32>(bytes.size()), bytes.data() + 2);
    qToLittleEndian<quint32>(26, bytes.data() + 10);
    qToLittleEndian<quint32>(12, bytes.data() + 14);
    qToLittleEndian<quint16>(2, bytes.data() + 18);
    qToLittleEndian<quint16>(1, bytes.data() + 20);
    qToLittleEndian<quint16>(1, bytes.data() + 22);
    qToLittleEndian<quint16>(24, bytes.data() + 24);
    const char pixels[] = {'\xC0', 0, 0, 0, 0, '\xFF', 0, 0};
    std::copy(std::begin(pixels), std::end(pixels), bytes.begin() + 26);
    open(write(QStringLiteral("old.bmp"), bytes));
    EXPECT_EQ(takeMessages(), QString());
    EXPECT_EQ(canvasPixel(0, 0), 0x0000C0);
    EXPECT_EQ(canvasPixel(1, 0), 0xFF0000);
    // One byte short of its last row.
    open(write(QStringLiteral("old-cut.bmp"), bytes.left(bytes.size() - 1)));
    EXPECT_EQ(takeMessages(), pictureRefused(QStringLiteral("old-cut.bmp"), QStringLiteral("truncated")));
}

// Runs of a compressed bitmap may skip pixels: those show the colour of
// index 0, whatever the memory held before.
TEST_F(FilesTest, PixelsThatRunLengthCodeSkipsAreIndexZero)
{
    constexpr int side = 64;
    // Palette colours (115, 116, 117), which the canvas keeps.
    const QByteArray colourTable = littleEndian32({0x2B7080, 0xFF0000, 0x40FF40});
    // Bottom row: two pixels of index 1, a jump 10 to the right, one pixel of
    // index 2, the end of the row; then the end of the picture, so that every
    // row above is skipped whole.
    const QByteArray runs = QByteArray::fromHex("0201" "00020a00" "0102" "0000" "0001");
    const QByteArray bytes = bitmapFile(side, side, 8, 1, 54 + colourTable.size(), colourTable + runs, 3);
    // Memory that a careless reader would hand back as pixels.
    for (int round = 0; round < 10; ++round)
        QImage(side, side, QImage::Format_Indexed8).fill(2);
    open(write(QStringLiteral("runs.bmp"), bytes));
    ASSERT_EQ(takeMessages(), QString());
    int wrong = 0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const bool bottom = y == side - 1;
            const Colour expected = bottom && x < 2 ? 0xFF0000 : bottom && x == 12 ? 0x40FF40 : 0x2B7080;
            if (canvasPixel(x, y) != expected && ++wrong <= 5)
                ADD_FAILURE() << "pixel " << x << "," << y << " is " << std::hex << canvasPixel(x, y);
        }
    }
    EXPECT_EQ(wrong, 0);
}

// A compressed bitmap that ends inside its runs is as truncated as one that
// ends inside its rows; Qt would fill the rest from a byte it never read.
TEST_F(FilesTest, ACompressedBitmapCutInsideItsRunsIsRefused)
{
    const QByteArray colourTable = littleEndian32({0x336699, 0xFF0000, 0x00FF00, 0x0000FF});
    struct Case {
        const char* what;
        quint16 bits;
        quint32 compression;
        QByteArray runs;
        bool whole;
    };
    const Case cases[] = {
        {"pixels given one by one, cut", 8, 1, QByteArray::fromHex("0004010203"), false},
        {"four-bit pixels given one by one, cut", 4, 2, QByteArray::fromHex("000512"), false},
        {"a jump, cut", 8, 1, QByteArray::fromHex("000201"), false},
        {"a run's colour missing", 8, 1, QByteArray::fromHex("02"), false},
        {"the rows unfinished", 8, 1, QByteArray::fromHex("02010000"), false},
        {"every row ended, no end code", 8, 1, QByteArray::fromHex("0201000002020000"), true},
        {"a jump past the top, then the end", 8, 1, QByteArray::fromHex("0002000900000001"), true},
    };
    for (const Case& row : cases) {
        const QByteArray bytes = bitmapFile(4, 2, row.bits, row.compression, 54 + colourTable.size(),
                                            colourTable + row.runs, 4);
        const QImage before = markCanvas();
        open(write(QStringLiteral("runs.bmp"), bytes));
        if (row.whole) {
            EXPECT_EQ(takeMessages(), QString()) << row.what;
        } else {
            EXPECT_EQ(takeMessages(), pictureRefused(QStringLiteral("runs.bmp"), QStringLiteral("truncated"))) << row.what;
            EXPECT_EQ(canvasImage(), before) << row.what;
        }
    }
}

// A bit-field bitmap whose pixel data offset points at its colour masks:
// the pixels follow the masks, and the file must hold them whole.
TEST_F(FilesTest, BitFieldPixelsFollowTheMasksWhereverTheOffsetPoints)
{
    // 2 x 2 pixels of 32 bits, red in the low byte: bottom row red, green;
    // top row blue, white (palette colours, which the canvas keeps).
    const QByteArray masks = littleEndian32({0x0000FF, 0x00FF00, 0xFF0000});
    const QByteArray pixels = littleEndian32({0x0000FF, 0x40FF40, 0xC00000, 0xFFFFFF});
    const QByteArray bytes = bitmapFile(2, 2, 32, 3, 54, masks + pixels);
    open(write(QStringLiteral("fields.bmp"), bytes));
    ASSERT_EQ(takeMessages(), QString());
    EXPECT_EQ(canvasPixel(0, 1), 0xFF0000);
    EXPECT_EQ(canvasPixel(1, 1), 0x40FF40);
    EXPECT_EQ(canvasPixel(0, 0), 0x0000C0);
    EXPECT_EQ(canvasPixel(1, 0), 0xFFFFFF);

    // Short of its last pixel by fewer bytes than the masks take.
    const QImage before = markCanvas();
    open(write(QStringLiteral("fields-cut.bmp"), bytes.left(bytes.size() - 2)));
    EXPECT_EQ(takeMessages(), pictureRefused(QStringLiteral("fields-cut.bmp"), QStringLiteral("truncated")));
    EXPECT_EQ(canvasImage(), before);
}

TEST_F(FilesTest, TexturesPaintOverABitmapWhichStaysTheBackground)
{
    open(write(QStringLiteral("skin.bmp"), bitmapBytes(checkerboard(256, 256))));
    open(write(QStringLiteral("plain.r8"), QByteArray(textureBytes, '\0')));
    EXPECT_EQ(canvasPixel(0, 0), classicBlack);
    EXPECT_FALSE(state().document.canvas.background().isNull());
}
