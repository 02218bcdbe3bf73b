/*
 * Tests the copy and paste commands against the system clipboard. Copy puts the drawn canvas on
 * the clipboard and also makes it the canvas background. Paste replaces both the drawing and the
 * background with the clipboard picture. The picture sits at the top left, transparency is laid on
 * white, and colours are snapped to the FS palette. A paste with no picture changes nothing and
 * sets a status; a damaged picture is refused with a message. The fixture clears the clipboard
 * when it is built and when it is destroyed, so no test sees what another left there.
 */
#include "core/palette_snap.h"
#include "editor_fixture.h"
#include "ops/clipboard.h"
#include "picture_fixtures.h"
#include "surface_painting.h"
#include "test_colours.h"
#include "ui/control_names.h"
#include "window_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <gtest/gtest.h>

namespace {

// Fills the canvas with (x + 3y) modulo paletteSize, so every palette colour appears and
// neighbouring pixels differ.
struct ClipboardTest : EditorFixture, ::testing::Test {
    ClipboardTest()
    {
        clipboard()->clear();
        // Every palette colour, in diagonal stripes.
        for (int y = 0; y < canvasSize; ++y)
            for (int x = 0; x < canvasSize; ++x)
                canvas.setPixel(x, y, state.fsPalette.colour((x + 3 * y) % paletteSize));
    }
    ~ClipboardTest() override { clipboard()->clear(); }

    static QClipboard* clipboard() { return QGuiApplication::clipboard(); }

    // What a pasted colour becomes on the canvas.
    Colour nearest(Colour colour) const
    {
        // Snaps a colour to the FS palette the way a paste does, to give the expected value of a
        // pasted pixel.
        return state.fsPalette.colour(nearestPaletteIndex(state.fsPalette, colour));
    }

    // Whatever a command must not touch.
    // What a paste that takes nothing must leave as it was.
    struct Untouched {
        QString caption;
        Tool drawTool;
        Colour primaryColour;
        Colour secondaryColour;
        QString currentPath;
        QString currentTitle;
    };
    Untouched untouched() const
    {
        return { state.view.caption, state.tool.drawTool, state.tool.primaryColour,
            state.tool.secondaryColour, state.document.currentPath, state.document.currentTitle };
    }
    // Compares the six fields one by one, so a failure names the field that changed.
    void expectUntouched(const Untouched& before)
    {
        const Untouched now = untouched();
        EXPECT_EQ(now.caption, before.caption);
        EXPECT_EQ(now.drawTool, before.drawTool);
        EXPECT_EQ(now.primaryColour, before.primaryColour);
        EXPECT_EQ(now.currentPath, before.currentPath);
        EXPECT_EQ(now.currentTitle, before.currentTitle);
        EXPECT_EQ(now.secondaryColour, before.secondaryColour);
    }
};

// The default RGB32 format has no alpha; the transparency test passes ARGB32 instead.
QImage filled(int width, int height, QRgb rgb, QImage::Format format = QImage::Format_RGB32)
{
    QImage picture(width, height, format);
    picture.fill(rgb);
    return picture;
}

} // namespace

TEST_F(ClipboardTest, CopyThenPasteRestoresTheCanvasExactly)
{
    // The clipboard may hand back another pixel format, so it is converted to RGB32 before the
    // comparison. The canvas holds only palette colours, so snapping on paste leaves them
    // unchanged and the round trip is exact.
    const QImage drawn = canvas.drawnImage().copy();
    copyCommand(state);
    EXPECT_EQ(canvas.drawnImage(), drawn);
    EXPECT_EQ(clipboard()->image().convertToFormat(QImage::Format_RGB32), drawn);

    fillSurface(canvas, toRgb(red));
    // An empty background makes the next check show that paste sets the background too, not only
    // the drawing.
    canvas.setBackground(QImage());
    pasteCommand(state);
    EXPECT_EQ(canvas.drawnImage(), drawn);
    EXPECT_EQ(canvas.background(), drawn);
}

TEST_F(ClipboardTest, CopyMakesTheDrawnCanvasTheBackground)
{
    const QImage drawn = canvas.drawnImage().copy();
    copyCommand(state);
    // Clearing after new drawing brings the canvas back to the background, which proves copy set
    // the background to the drawing.
    canvas.line(0, 0, 255, 255, red);
    EXPECT_EQ(canvas.background(), drawn);
    canvas.clear();
    EXPECT_EQ(canvas.drawnImage(), drawn);
}

TEST_F(ClipboardTest, PasteWithoutAPictureChangesNothing)
{
    canvas.setBackground(filled(64, 64, qRgb(0, 0, 255)));
    canvas.setPixel(100, 100, red);
    const QImage drawn = canvas.drawnImage().copy();
    const QImage background = canvas.background();
    state.view.caption = QStringLiteral("Pelmora Lite - CESSNA.0AF");
    const Untouched before = untouched();

    // The two passes are an empty clipboard and one holding text only; neither holds a picture.
    for (const QString& text : {QString(), QStringLiteral("not a picture")}) {
        if (text.isEmpty())
            clipboard()->clear();
        else
            clipboard()->setText(text);
        pasteCommand(state);
        EXPECT_EQ(canvas.drawnImage(), drawn);
        EXPECT_EQ(canvas.background(), background);
        expectUntouched(before);
        // The status is taken and reset, so each pass checks only the status its own paste set.
        EXPECT_EQ(std::exchange(state.view.status, QString()), nothingToPasteStatus());
    }
}

TEST_F(ClipboardTest, PicturesOfOtherSizesSitAtTheTopLeft)
{
    // A 100 by 50 picture covers x 0 to 99 and y 0 to 49, and everything outside it becomes white.
    clipboard()->setImage(filled(100, 50, qRgb(0x40, 0xFF, 0x40)));
    pasteCommand(state);
    EXPECT_EQ(canvas.point(0, 0), 0x40FF40);
    EXPECT_EQ(canvas.point(99, 49), 0x40FF40);
    EXPECT_EQ(canvas.point(100, 0), classicWhite);
    EXPECT_EQ(canvas.point(0, 50), classicWhite);
    EXPECT_EQ(canvas.point(255, 255), classicWhite);

    // A 300 by 400 picture is cropped to the canvas: (255, 255) is kept, and (256, 255) is cut off
    // without shifting anything.
    QImage large = filled(300, 400, qRgb(0, 0, 0));
    large.setPixel(255, 255, qRgb(0x28, 0x28, 0x28));
    large.setPixel(256, 255, qRgb(0x30, 0x30, 0x30));
    clipboard()->setImage(large);
    pasteCommand(state);
    EXPECT_EQ(canvas.drawnImage().size(), QSize(canvasSize, canvasSize));
    EXPECT_EQ(canvas.point(0, 0), classicBlack);
    EXPECT_EQ(canvas.point(255, 255), 0x282828);
}

TEST_F(ClipboardTest, TransparencyIsLaidOnWhite)
{
    // Every pixel is fully transparent except one opaque red pixel and one half-transparent blue
    // pixel.
    QImage picture = filled(canvasSize, canvasSize, qRgba(0, 0, 0, 0), QImage::Format_ARGB32);
    picture.setPixel(10, 10, qRgba(255, 0, 0, 255));
    picture.setPixel(20, 20, qRgba(0, 0, 255, 128));
    clipboard()->setImage(picture);
    pasteCommand(state);
    EXPECT_EQ(canvas.point(0, 0), classicWhite);
    EXPECT_EQ(canvas.point(10, 10), red);
    // Half blue over white, then snapped: not the blue itself would give.
    const Colour half = canvas.point(20, 20);
    // Alpha 128 blue over white comes to about 0x7F7FFF or 0x8080FF, depending on rounding, so
    // either snapped result passes. The next check shows that the alpha was not simply dropped.
    EXPECT_TRUE(half == nearest(0x7F7FFF) || half == nearest(0x8080FF)) << std::hex << half;
    EXPECT_NE(half, nearest(0x0000FF));
}

TEST_F(WindowTest, CopyAndPasteButtonsExchangeTheShownCanvas)
{
    window->show();
    state().document.canvas.setPixel(7, 8, red);
    click(controls::copyButton);
    fillSurface(state().document.canvas, toRgb(classicBlack));
    click(controls::pasteButton);
    EXPECT_EQ(canvasPixel(7, 8), red);
    EXPECT_EQ(canvasPixel(8, 8), classicWhite);
    // The shown pixel's top byte is masked off, so only its colour is compared.
    EXPECT_EQ(shownPixel({7, 8}) & 0xFFFFFF, static_cast<QRgb>(red));
    QGuiApplication::clipboard()->clear();
}

// Pictures from another program are read with the checks a file gets: no
// pixel of the canvas comes from memory the picture never filled.
TEST_F(ClipboardTest, HostilePicturesPasteDefinedOrAreRefused)
{
    // Puts raw bytes under a MIME type, so the paste must decode them itself rather than receive
    // an image Qt has already read. The clipboard takes ownership of the QMimeData.
    const auto offer = [&](const char* type, const QByteArray& bytes) {
        auto* data = new QMimeData;
        data->setData(QLatin1String(type), bytes);
        clipboard()->setMimeData(data);
    };

    // Values beyond a two-colour table are black, the same every time.
    offer("image/bmp", shortTableBitmap());
    // The bitmap's pixel values point past its two-entry table; those values must read as black,
    // and the paste must show no dialog.
    pasteCommand(state);
    EXPECT_TRUE(dialogs.messages.empty());
    for (int x = 0; x < 9; ++x) {
        const int value = beyondTheTable(x, 0);
        EXPECT_EQ(canvas.point(x, 0), nearest(value < 2 ? fromRgb(shortTable[value]) : classicBlack)) << x;
    }

    // A bitmap cut short is refused, and the canvas keeps what it had.
    const QImage before = canvas.drawnImage().copy();
    // A 64 by 64 bitmap with its last 100 bytes removed must be refused with one message titled
    // Paste, and the canvas must keep its old drawing.
    const QByteArray whole = encoded(filled(64, 64, qRgb(1, 2, 3)), "bmp");
    offer("image/bmp", whole.left(whole.size() - 100));
    pasteCommand(state);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Paste"));
    EXPECT_TRUE(dialogs.messages[0].text.startsWith(QStringLiteral("The picture on the clipboard cannot be pasted: ")));
    EXPECT_EQ(canvas.drawnImage(), before);

    // An indexed picture with no colour table reads as grey levels.
    QImage tableless(4, 1, QImage::Format_Indexed8);
    // Values 0, 85, 170 and 255 with no colour table are expected to read as the matching grey
    // levels.
    for (int x = 0; x < 4; ++x)
        tableless.scanLine(0)[x] = static_cast<uchar>(x * 85);
    clipboard()->setImage(tableless);
    pasteCommand(state);
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(canvas.point(x, 0), nearest(fromRgb(qRgb(x * 85, x * 85, x * 85)))) << x;
}

// A picture in outside colours is snapped before it is shown: nearest, or
// dithered when Dither Pictures is on.
TEST_F(ClipboardTest, PastedPicturesArriveInPaletteColours)
{
    const QImage photo = photoLike(canvasSize, canvasSize);
    // Each snap method must give exactly snapToPalette's result, and the background must match the
    // drawing.
    for (const SnapMethod method : {SnapMethod::Nearest, SnapMethod::Dither}) {
        state.tool.pictureSnap = method;
        clipboard()->setImage(photo);
        pasteCommand(state);
        EXPECT_EQ(canvas.drawnImage(), snapToPalette(photo, state.fsPalette, method));
        EXPECT_EQ(canvas.background(), canvas.drawnImage());
    }
    // The two methods must give different results on this picture, or the loop above could not
    // tell them apart.
    EXPECT_NE(snapToPalette(photo, state.fsPalette, SnapMethod::Nearest),
              snapToPalette(photo, state.fsPalette, SnapMethod::Dither));
}
