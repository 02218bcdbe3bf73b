/*
 * Tests the Select tool and floating pictures: drag selection and nudging, Copy, Cut and Delete,
 * paste as a floating picture that can be flipped, turned, moved and dropped, and moving or
 * copying selected pixels by dragging. They also check how a floating picture meets Undo, Redo,
 * other tools, Export, Transform and Alt+click, palette snapping of pasted pictures, Paste in
 * Place, and the parsing of a copied place. The fixture paints every palette colour in stripes and
 * restarts history, so each test starts with no steps. It clears the system clipboard on
 * construction and destruction, so tests do not see each other's clipboard. Mouse input goes
 * through canvasButtonDown, canvasMove and canvasButtonUp with button numbers 1, 2 and 4.
 */
#include "core/document_step.h"
#include "core/palette_snap.h"
#include "editor_fixture.h"
#include "files/export_command.h"
#include "files/picture_file.h"
#include "files_fixture.h"
#include "ops/clipboard.h"
#include "ops/quadrants.h"
#include "ops/selection_edit.h"
#include "ops/undo_redo.h"
#include "test_colours.h"
#include "tools/drawing_tools.h"
#include "tools/selection_tool.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct SelectionTest : EditorFixture, ::testing::Test {
    SelectionTest()
    {
        // Clears the clipboard so a picture left by an earlier test cannot be pasted here.
        QGuiApplication::clipboard()->clear();
        // Every palette colour, in diagonal stripes, so that any misplaced
        // pixel shows.
        for (int y = 0; y < canvasSize; ++y)
            for (int x = 0; x < canvasSize; ++x)
                canvas.setPixel(x, y, state.fsPalette.colour((x + 3 * y) % paletteSize));
        // Restarts history so the striping is not a step, and step counts in the tests start at
        // zero.
        state.document.history.restart();
    }
    ~SelectionTest() override { QGuiApplication::clipboard()->clear(); }

    // A left-button press, one move and a release: the whole of a drag as the canvas receives it.
    void drag(QPoint from, QPoint to)
    {
        canvasButtonDown(state, 1, from.x(), from.y());
        canvasMove(state, 1, to.x(), to.y());
        canvasButtonUp(state, 1, to.x(), to.y());
    }

    // Another program's picture: the PNG bytes it offers.
    static void offerPng(const QImage& picture)
    {
        // Encodes the picture as PNG into memory and offers it under the image/png type only, as a
        // PNG from another program would appear. The clipboard takes ownership of the QMimeData.
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        auto* offered = new QMimeData;
        offered->setData(QStringLiteral("image/png"), png);
        QGuiApplication::clipboard()->setMimeData(offered);
    }

    // Returns a null image, whose size is (0, 0), when the clipboard holds nothing or nothing
    // decodable as image/png.
    QImage clipboardPng() const
    {
        const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
        return offered ? QImage::fromData(offered->data(QStringLiteral("image/png"))) : QImage();
    }
};

// From (250, 250) to (300, -10), the outline is clipped to x 250..255 and y 0..250, which gives 6
// x 251. A drag entirely off the canvas selects nothing.
TEST_F(SelectionTest, ADragSelectsTheRectangleBetweenItsEndsCutToTheCanvas)
{
    const struct {
        QPoint from, to;
        std::optional<QRect> expected;
    } cases[] = {
        {{10, 20}, {14, 22}, QRect(10, 20, 5, 3)},
        {{14, 22}, {10, 20}, QRect(10, 20, 5, 3)},     // dragged up and left
        {{7, 7}, {7, 7}, QRect(7, 7, 1, 1)},            // a click is one pixel
        {{250, 250}, {300, -10}, QRect(250, 0, 6, 251)}, // past two edges
        {{-20, -20}, {-5, 300}, std::nullopt},         // wholly off the canvas
    };
    selectTool(state, Tool::Select);
    for (const auto& c : cases) {
        // A press inside a selection would lift it instead.
        deselect(state);
        drag(c.from, c.to);
        EXPECT_EQ(state.tool.selection.area, c.expected) << c.from.x() << "," << c.from.y();
    }
    // Selecting changes no pixels, so it adds no history step and does not mark the document
    // modified.
    EXPECT_EQ(state.document.history.stepCount(), 0u);
    EXPECT_FALSE(state.document.history.isModified());
}

// A nudge that would push the outline past an edge stops at that edge. (250, 250) moved by 8 stops
// at 251, so the right edge stays at 255, and a full-canvas selection cannot move at all.
TEST_F(SelectionTest, NudgingKeepsTheOutlineWholeOnTheCanvas)
{
    const struct {
        QRect area;
        int dx, dy;
        QRect expected;
    } cases[] = {
        {QRect(10, 10, 5, 5), 1, 0, QRect(11, 10, 5, 5)},
        {QRect(10, 10, 5, 5), 0, -8, QRect(10, 2, 5, 5)},
        {QRect(0, 3, 5, 5), -1, 0, QRect(0, 3, 5, 5)},
        {QRect(250, 250, 5, 5), 8, 8, QRect(251, 251, 5, 5)},
        {QRect(0, 0, 256, 256), 8, -8, QRect(0, 0, 256, 256)},
    };
    for (const auto& c : cases) {
        state.tool.selection.area = c.area;
        nudgeSelection(state, c.dx, c.dy);
        EXPECT_EQ(state.tool.selection.area, c.expected);
    }
    selectAll(state);
    EXPECT_EQ(state.tool.selection.area, QRect(0, 0, 256, 256));
    deselect(state);
    EXPECT_EQ(state.tool.selection.area, std::nullopt);
}

TEST_F(SelectionTest, CopyPutsTheSelectionOnTheClipboardAtItsSizeIndexExact)
{
    state.tool.selection.area = QRect(30, 40, 80, 60);
    // The copy must keep palette indices (Indexed8), match the selected pixels exactly, and also
    // be offered as plain image data of the same size.
    copySelectionCommand(state);
    const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(offered);
    const QImage png = QImage::fromData(offered->data(QStringLiteral("image/png")));
    ASSERT_EQ(png.format(), QImage::Format_Indexed8);
    EXPECT_EQ(png.size(), QSize(80, 60));
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), canvas.drawnImage().copy(30, 40, 80, 60));
    EXPECT_EQ(qvariant_cast<QImage>(offered->imageData()).size(), QSize(80, 60));

    // Without a selection, the whole canvas.
    deselect(state);
    copySelectionCommand(state);
    // Copy with no selection copies the whole canvas, and copying never adds a history step.
    EXPECT_EQ(clipboardPng().size(), QSize(256, 256));
    EXPECT_EQ(state.document.history.stepCount(), 0u);
}

// Delete runs first, then Cut, each on the same area, and each is undone before the next round.
TEST_F(SelectionTest, CutAndDeleteFillWithTheSecondaryColourAsOneStepEach)
{
    const QImage before = canvas.drawnImage().copy();
    const QRect area(5, 6, 7, 8);
    state.tool.secondaryColour = red;
    for (const bool cut : {false, true}) {
        // Clearing the clipboard first means the size (0, 0) expected after Delete proves that
        // Delete put nothing on it.
        QGuiApplication::clipboard()->clear();
        state.tool.selection.area = area;
        if (cut)
            cutSelectionCommand(state);
        else
            deleteSelectionCommand(state);
        EXPECT_EQ(state.document.history.undoName(), cut ? QStringLiteral("Cut") : QStringLiteral("Delete"));
        EXPECT_EQ(clipboardPng().size(), cut ? QSize(7, 8) : QSize(0, 0));
        if (cut) {
            EXPECT_EQ(clipboardPng().convertToFormat(QImage::Format_RGB32), before.copy(area));
        }
        for (int y = 0; y < canvasSize; ++y)
            for (int x = 0; x < canvasSize; ++x)
                ASSERT_EQ(canvas.point(x, y), area.contains(x, y) ? red : fromRgb(before.pixel(x, y)));
        // Undo, redo and undo again: the step restores and reapplies the fill, and the canvas is
        // back to `before` for the next round.
        undoCommand(state);
        EXPECT_EQ(canvas.drawnImage(), before);
        redoCommand(state);
        EXPECT_EQ(canvas.point(5, 6), red);
        undoCommand(state);
    }
}

// A 4 x 3 logo: palette colours with a transparent corner and a translucent
// pixel, which counts as transparent below half and opaque above.
QImage logoWithAlpha(const Palette& palette)
{
    // Pixel (x, y) gets palette colour 10 + x + 4y at full alpha. For example, (2, 1) gets colour
    // 16.
    QImage logo(4, 3, QImage::Format_ARGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            logo.setPixel(x, y, toRgb(palette.colour(10 + x + 4 * y)) | 0xFF000000u);
    logo.setPixel(0, 0, 0);
    // Alpha 100 is below half, so this corner pixel must not be pasted.
    logo.setPixel(3, 2, qRgba(0, 0, 0, 100));
    // Colour 15 with alpha 200, which is at least 128, so this pixel must be pasted as colour 15.
    logo.setPixel(1, 1, (toRgb(palette.colour(15)) & 0xFFFFFFu) | 0xC8000000u);
    return logo;
}

TEST_F(SelectionTest, ADroppedPasteChangesExactlyThePixelsUnderItsOpaquePart)
{
    // How the floating picture is changed before it is moved: unchanged, flipped left-right,
    // flipped top-bottom, or turned.
    enum Turn { asIs, flippedAcross, flippedDown, turned };
    const struct {
        QPoint at;
        bool alpha;
        Turn turn;
    } cases[] = {
        {{10, 20}, true, asIs},     {{10, 20}, false, asIs},         {{-2, -1}, true, asIs},
        {{254, 254}, true, asIs},   {{253, 0}, false, asIs},         {{300, 0}, true, asIs},
        {{-4, -3}, false, asIs},    {{0, 256}, true, asIs},          {{40, 40}, true, flippedAcross},
        {{40, 40}, true, flippedDown}, {{40, 40}, true, turned},      {{-1, 253}, false, turned},
    };
    for (const auto& c : cases) {
        const QImage original = c.alpha ? logoWithAlpha(state.fsPalette)
                                        : logoWithAlpha(state.fsPalette).convertToFormat(QImage::Format_RGB32);
        // What the user sees after the flip or turn, worked out by hand.
        const int w = original.width(), h = original.height();
        // A turn swaps width and height, so the 4 x 3 logo becomes 3 x 4. The mapping below takes
        // turned (x, y) from original (y, h-1-x), so turned (0, 0) comes from the original's
        // bottom-left pixel (0, 2).
        QImage logo(c.turn == turned ? QSize(h, w) : original.size(), original.format());
        for (int y = 0; y < logo.height(); ++y)
            for (int x = 0; x < logo.width(); ++x)
                logo.setPixel(x, y,
                              c.turn == flippedAcross ? original.pixel(w - 1 - x, y)
                              : c.turn == flippedDown ? original.pixel(x, h - 1 - y)
                              : c.turn == turned      ? original.pixel(y, h - 1 - x)
                                                      : original.pixel(x, y));
        const QImage before = canvas.drawnImage().copy();
        const std::size_t steps = state.document.history.stepCount();
        offerPng(original);
        // With no selection, the paste floats at the canvas's top-left, as the area check below
        // requires.
        deselect(state);
        pasteFloatingCommand(state);
        ASSERT_TRUE(isFloating(state));
        EXPECT_EQ(floatingArea(state), QRect(0, 0, 4, 3));
        if (c.turn == flippedAcross || c.turn == flippedDown)
            flipFloating(state, c.turn == flippedAcross ? Qt::Horizontal : Qt::Vertical);
        else if (c.turn == turned)
            turnFloating(state);
        // Moved by the arrow keys' steps, then dropped.
        nudgeSelection(state, c.at.x(), c.at.y());
        EXPECT_EQ(canvas.drawnImage(), before) << "floating leaves the canvas alone";
        dropFloating(state);
        EXPECT_FALSE(isFloating(state));

        bool changed = false;
        for (int y = 0; y < canvasSize; ++y) {
            for (int x = 0; x < canvasSize; ++x) {
                // The canvas point's position inside the moved logo. At (10, 20), canvas (11, 21)
                // falls on logo (1, 1).
                const QPoint in = QPoint(x, y) - c.at;
                const bool underLogo = logo.rect().contains(in);
                const QRgb logoPixel = underLogo ? logo.pixel(in) : 0;
                // An RGB32 paste is opaque everywhere. With alpha, only pixels of alpha 128 or
                // more count as opaque.
                const bool opaque = underLogo && (!c.alpha || qAlpha(logoPixel) >= 128);
                const Colour expected = opaque ? fromRgb(logoPixel) : fromRgb(before.pixel(x, y));
                ASSERT_EQ(canvas.point(x, y), expected) << x << "," << y << " dropped at " << c.at.x() << ","
                                                        << c.at.y();
                // Records whether any pixel's colour really changed. Drops at (300, 0), (0, 256)
                // and (-4, -3) cover no canvas pixel.
                changed = changed || expected != fromRgb(before.pixel(x, y));
            }
        }
        // A drop wholly off the canvas changes nothing and is no step.
        EXPECT_EQ(state.document.history.stepCount(), steps + (changed ? 1 : 0));
        if (changed) {
            EXPECT_EQ(state.document.history.undoName(), QStringLiteral("Paste"));
            const QImage dropped = canvas.drawnImage().copy();
            undoCommand(state);
            EXPECT_EQ(canvas.drawnImage(), before);
            redoCommand(state);
            EXPECT_EQ(canvas.drawnImage(), dropped);
        }
    }
}

TEST_F(SelectionTest, AFloatingPictureIsDraggedAndAClickOutsideDropsIt)
{
    // The logo is converted to RGB32, so every pixel of it is opaque.
    offerPng(logoWithAlpha(state.fsPalette).convertToFormat(QImage::Format_RGB32));
    state.tool.selection.area = QRect(100, 50, 10, 10);
    selectTool(state, Tool::Draw);
    pasteFloatingCommand(state);
    // With a selection present, the paste floats at the selection's top-left instead of (0, 0).
    EXPECT_EQ(floatingArea(state), QRect(100, 50, 4, 3)) << "at the selection's top-left";
    // Held by its second pixel, dragged, then a click elsewhere with any tool.
    canvasButtonDown(state, 1, 101, 50);
    canvasMove(state, 1, 121, 60);
    canvasButtonUp(state, 1, 121, 60);
    EXPECT_EQ(floatingArea(state), QRect(120, 60, 4, 3));
    // The middle and right buttons neither drop nor move it.
    for (const int button : {2, 4}) {
        canvasButtonDown(state, button, 0, 0);
        canvasButtonUp(state, button, 0, 0);
    }
    EXPECT_EQ(floatingArea(state), QRect(120, 60, 4, 3));
    // Colours under the dropping click and its drag end, recorded so the checks can show that
    // neither point changed.
    const Colour under = canvas.point(0, 0);
    const Colour dragged = canvas.point(10, 10);
    // The dropping press, dragged on: it neither paints nor selects, and the
    // dropped picture stays selected, as Enter leaves it.
    canvasButtonDown(state, 1, 0, 0);
    canvasMove(state, 1, 10, 10);
    canvasButtonUp(state, 1, 10, 10);
    EXPECT_FALSE(isFloating(state));
    EXPECT_EQ(canvas.point(0, 0), under) << "the dropping click paints nothing";
    EXPECT_EQ(canvas.point(10, 10), dragged) << "nor its drag";
    EXPECT_EQ(state.tool.selection.area, QRect(120, 60, 4, 3));
    // Canvas (121, 60) is logo pixel (1, 0), which holds palette colour 11.
    EXPECT_EQ(canvas.point(121, 60), state.fsPalette.colour(11));
    // The paste and its drop form the only history step.
    EXPECT_EQ(state.document.history.stepCount(), 1u);
    // The next press paints again.
    canvasButtonDown(state, 1, 5, 5);
    canvasButtonUp(state, 1, 5, 5);
    EXPECT_EQ(canvas.point(5, 5), state.tool.primaryColour);
}

TEST_F(SelectionTest, EscapeUndoAndAnotherToolEndAFloatingPicture)
{
    const QImage before = canvas.drawnImage().copy();
    // Adds a committed Draw step under the paste, so the undo order can be checked.
    canvas.setPixel(0, 0, red);
    commitStep(state.document, QStringLiteral("Draw"));
    const QImage drawn = canvas.drawnImage().copy();
    offerPng(logoWithAlpha(state.fsPalette));

    pasteFloatingCommand(state);
    // Escape discards a pasted picture without leaving any mark on the canvas.
    escapeSelection(state);
    EXPECT_FALSE(isFloating(state));
    EXPECT_EQ(canvas.drawnImage(), drawn);

    // Undo first puts the floating picture away; the next takes back the step.
    pasteFloatingCommand(state);
    undoCommand(state);
    EXPECT_FALSE(isFloating(state));
    EXPECT_EQ(canvas.drawnImage(), drawn);
    // The second Undo removes the Draw step. The Redo after it restores that step for the rest of
    // the test.
    undoCommand(state);
    EXPECT_EQ(canvas.drawnImage(), before);
    redoCommand(state);

    pasteFloatingCommand(state);
    // Switching tools drops the picture as a committed Paste step.
    selectTool(state, Tool::Fill);
    EXPECT_FALSE(isFloating(state));
    EXPECT_EQ(state.document.history.undoName(), QStringLiteral("Paste"));

    // Save drops it first and says so.
    pasteFloatingCommand(state);
    // Dropping before a named action also leaves a status message about it.
    dropFloatingBefore(state, QStringLiteral("saving"));
    EXPECT_FALSE(isFloating(state));
    EXPECT_FALSE(state.view.status.isEmpty());
}

TEST_F(SelectionTest, DraggingInsideTheSelectionMovesItsPixelsOrWithCtrlACopy)
{
    const QImage before = canvas.drawnImage().copy();
    const QRect from(10, 10, 6, 4);
    state.tool.secondaryColour = red;
    selectTool(state, Tool::Select);
    for (const bool copy : {false, true}) {
        SCOPED_TRACE(copy ? "copy" : "move");
        state.tool.selection.area = from;
        // A press inside the selection at (12, 11) and a release at (13, 31) move it by (1, 20).
        // With Ctrl held, the pixels are copied instead of moved.
        canvasButtonDown(state, 1, 12, 11, copy ? Qt::ControlModifier : Qt::NoModifier);
        canvasMove(state, 1, 13, 31);
        canvasButtonUp(state, 1, 13, 31);
        EXPECT_EQ(floatingArea(state), from.translated(1, 20));
        // Escape puts the lifted pixels back.
        escapeSelection(state);
        EXPECT_EQ(canvas.drawnImage(), before);
        // Escape after lifting leaves no step, because the pixels go back where they were.
        EXPECT_EQ(state.document.history.stepCount(), 0u);

        state.tool.selection.area = from;
        canvasButtonDown(state, 1, 12, 11, copy ? Qt::ControlModifier : Qt::NoModifier);
        canvasMove(state, 1, 13, 31);
        canvasButtonUp(state, 1, 13, 31);
        // A press outside the floating pixels drops them.
        canvasButtonDown(state, 1, 200, 200); // outside: drops it
        canvasButtonUp(state, 1, 200, 200);
        const QRect to = from.translated(1, 20);
        for (int y = 0; y < canvasSize; ++y)
            for (int x = 0; x < canvasSize; ++x) {
                // Destination pixels show the source shifted by (1, 20), so (11, 30) shows what
                // was at (10, 10). When moving rather than copying, the vacated source area is
                // filled with the secondary colour, red.
                const Colour expected = to.contains(x, y)            ? fromRgb(before.pixel(QPoint(x, y) - QPoint(1, 20)))
                                        : !copy && from.contains(x, y) ? red
                                                                     : fromRgb(before.pixel(x, y));
                ASSERT_EQ(canvas.point(x, y), expected) << x << "," << y;
            }
        EXPECT_EQ(state.document.history.stepCount(), 1u);
        EXPECT_EQ(state.document.history.undoName(), QStringLiteral("Move Selection"));
        undoCommand(state);
        EXPECT_EQ(canvas.drawnImage(), before);
        // Clears history so the next round again starts at zero steps.
        state.document.history.restart();
    }
    // Undo while lifted pixels float puts them back; Delete leaves the hole.
    state.tool.selection.area = from;
    // A press alone lifts the pixels, and Undo then puts them back before any release.
    canvasButtonDown(state, 1, 12, 11);
    undoCommand(state);
    EXPECT_EQ(canvas.drawnImage(), before);
    state.tool.selection.area = from;
    canvasButtonDown(state, 1, 12, 11);
    canvasButtonUp(state, 1, 12, 11);
    // Delete on lifted pixels discards them and keeps the red hole as one Delete step.
    deleteSelectionCommand(state);
    EXPECT_FALSE(isFloating(state));
    EXPECT_EQ(canvas.point(10, 10), red);
    EXPECT_EQ(state.document.history.undoName(), QStringLiteral("Delete"));
}

TEST_F(SelectionTest, PasteWithNoPictureSaysWhyAndChangesNothing)
{
    auto* offered = new QMimeData;
    // Text only, with no image type, counts as having no picture.
    offered->setText(QStringLiteral("not a picture"));
    QGuiApplication::clipboard()->setMimeData(offered);
    const QImage before = canvas.drawnImage().copy();
    pasteFloatingCommand(state);
    EXPECT_FALSE(isFloating(state));
    EXPECT_EQ(state.view.status, QStringLiteral("Nothing to paste: the clipboard holds no picture."));
    EXPECT_EQ(canvas.drawnImage(), before);
    // The reason goes to the status bar, not to a message dialog.
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(SelectionTest, AFloatingPictureIsSnappedToThePaletteAndKeepsItsTransparency)
{
    QImage picture(3, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(250, 10, 10, 255));
    picture.setPixel(1, 0, qRgba(250, 10, 10, 0));
    // An indexed picture with a transparent entry, as a GIF logo has.
    QImage indexed(2, 1, QImage::Format_Indexed8);
    indexed.setColorTable({qRgba(0, 0, 0, 0), qRgb(250, 10, 10)});
    indexed.setPixel(0, 0, 0);
    indexed.setPixel(1, 0, 1);
    // The palette colour nearest to (250, 10, 10), which both snapped versions must use.
    const Colour nearestRed = state.fsPalette.colour(nearestPaletteIndex(state.fsPalette, 0xFA0A0A));
    const QImage floating = floatingPicture(picture, state.fsPalette, SnapMethod::Nearest);
    EXPECT_EQ(floating.pixel(0, 0), toRgb(nearestRed) | 0xFF000000u);
    // A fully transparent pixel stays transparent after snapping instead of taking a palette
    // colour.
    EXPECT_EQ(qAlpha(floating.pixel(1, 0)), 0);
    const QImage fromIndexed = floatingPicture(indexed, state.fsPalette, SnapMethod::Nearest);
    // A transparent entry in an indexed picture's colour table also gives a transparent pixel.
    EXPECT_EQ(qAlpha(fromIndexed.pixel(0, 0)), 0);
    EXPECT_EQ(fromIndexed.pixel(1, 0), toRgb(nearestRed) | 0xFF000000u);
}

} // namespace

// Export, Copy Whole Canvas and Transform take the canvas as the painter sees
// it: moved pixels where they float, not the hole they were lifted from.
TEST_F(SelectionTest, ExportCopyWholeCanvasAndTransformDropTheFloatingPictureFirst)
{
    // One temporary folder serves all rounds. Each export writes the same file name in it.
    const QTemporaryDir folder;
    const QString exported = folder.filePath(QStringLiteral("seen.png"));
    // Pixel (10, 10) is moved by the drag to (40, 50), so the taken picture must show this colour
    // there.
    const Colour moved = canvas.point(10, 10);
    for (const char* command : {"exporting", "copying the whole canvas", "transforming it"}) {
        SCOPED_TRACE(command);
        const bool exporting = command == std::string_view("exporting");
        const bool transforming = command == std::string_view("transforming it");
        selectTool(state, Tool::Select);
        state.tool.selection.area = QRect(10, 10, 4, 4);
        // A press at (10, 10) inside the 4 x 4 selection and a release at (40, 50) lift the pixels
        // and move them by (30, 40).
        canvasButtonDown(state, 1, 10, 10);
        canvasMove(state, 1, 40, 50);
        canvasButtonUp(state, 1, 40, 50);
        ASSERT_TRUE(isFloating(state));
        QImage taken;
        QPoint seenAt(40, 50);
        if (exporting) {
            dialogs.files = {exported};
            exportCommand(state);
            taken = decodePicture(readAll(exported)).image;
        } else if (transforming) {
            // The top-left quadrant mirrored left to right.
            for (const TransformSubmenu& submenu : transformMenu())
                for (const TransformItem& item : submenu.items)
                    if (item.code == QLatin1String("tlh"))
                        item.apply(state);
            taken = canvas.drawnImage();
            seenAt = QPoint(quadrantSize - 1 - 40, 50);
        } else {
            copyCommand(state);
            taken = clipboardPng();
        }
        EXPECT_FALSE(isFloating(state));
        EXPECT_EQ(state.view.status,
                  QStringLiteral("The floating selection was dropped into the canvas before %1.").arg(command));
        ASSERT_EQ(taken.size(), QSize(canvasSize, canvasSize));
        // Alpha is masked off before comparing, and plainColour of the moved colour is what must
        // appear.
        EXPECT_EQ(static_cast<Colour>(taken.pixel(seenAt) & 0xFFFFFF), plainColour(moved));
        // Transform adds its own step after the drop, so it is undone first, leaving Move
        // Selection as the last step. The move is then undone, so the stripes come back for the
        // next round.
        if (transforming)
            undoCommand(state);
        EXPECT_EQ(state.document.history.undoName(), QStringLiteral("Move Selection"));
        undoCommand(state);
    }
}

// Paste in Place floats the picture where it was copied from, in this canvas
// or another one opened since, pixel for pixel (the repeated greys too); a
// picture another program offers says nowhere, and floats at the top-left.
TEST_F(SelectionTest, PasteInPlaceFloatsThePictureWhereItWasCopiedFrom)
{
    // The stripes are saved so each round can repaint them and the checks can compare against
    // them.
    const Pixels stripes = canvas.pixels(QRect(0, 0, canvasSize, canvasSize));
    const struct {
        const char* copied;
        std::function<void()> copy;
        QRect place;
    } cases[] = {
        {"a selection", [&] {
             state.tool.selection.area = QRect(100, 50, 10, 8);
             copySelectionCommand(state);
         }, QRect(100, 50, 10, 8)},
        {"a floating picture partly off the canvas", [&] {
             // The 6 x 5 cut taken at (120, 0) floats at (-3, 20), three columns off the left
             // edge, and its place is copied from there.
             floatPicture(state, stripes.copy(QRect(120, 0, 6, 5)), QPoint(-3, 20));
             copySelectionCommand(state);
             cancelFloating(state);
         }, QRect(-3, 20, 6, 5)},
        {"the whole canvas", [&] { copyCommand(state); }, QRect(0, 0, canvasSize, canvasSize)},
        {"another program", [&] { offerPng(logoWithAlpha(state.fsPalette)); },
         QRect(QPoint(0, 0), logoWithAlpha(state.fsPalette).size())},
    };
    for (const auto& [copied, copy, place] : cases) {
        SCOPED_TRACE(copied);
        // Each round repaints the stripes and clears the selection before copying.
        canvas.drawPixels(stripes, QRect(0, 0, canvasSize, canvasSize), QPoint(0, 0));
        state.document.history.restart();
        deselect(state);
        copy();
        // Another texture, with no selection and the magnifier elsewhere.
        canvas.filledBox(0, 0, canvasSize - 1, canvasSize - 1, classicWhite);
        state.document.history.restart();
        deselect(state);
        state.view.magnifiedArea = QRect(60, 70, 40, 30);
        pasteInPlaceCommand(state);
        EXPECT_EQ(floatingArea(state), place);
        const bool fromAnotherProgram = copied == std::string("another program");
        EXPECT_EQ(state.view.status.contains(QStringLiteral("another program")), fromAnotherProgram)
            << state.view.status.toStdString();
        dropFloating(state);
        // For the partly-off case, (-3, 20, 6, 5) clipped to the canvas is (0, 20, 3, 5). Canvas
        // (0, 20) must then hold stripe (123, 0), column 3 of the cut taken at 120, which gives
        // the (123, -20) offset.
        const QRect onCanvas = place & QRect(0, 0, canvasSize, canvasSize);
        if (!fromAnotherProgram) {
            const QPoint source = copied == std::string("a floating picture partly off the canvas") ? QPoint(123, -20)
                                                                                                    : QPoint();
            EXPECT_EQ(canvas.pixels(onCanvas), stripes.copy(onCanvas.translated(source)));
        }
    }

    // With no picture to paste it says so, though a picture already floats.
    floatPicture(state, stripes.copy(QRect(0, 0, 4, 4)), QPoint(5, 5));
    // Text on the clipboard with a picture already floating: Paste in Place still reports that
    // there is nothing to paste.
    QGuiApplication::clipboard()->setText(QStringLiteral("no picture"));
    pasteInPlaceCommand(state);
    EXPECT_TRUE(state.view.status.startsWith(QStringLiteral("Nothing to paste"))) << state.view.status.toStdString();
}

// The place beside a picture on the clipboard may come from anywhere: only a
// pair of numbers within reach of the canvas is taken as one.
// Lifted pixels hold the repeated greys' own entries; copied while they
// float, the clipboard's PNG keeps them, as a copy of the canvas does.
TEST_F(SelectionTest, ACopyOfAFloatingPictureKeepsTheRepeatedGreysEntries)
{
    const QRect area(20, 30, 12, 6);
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            canvas.setPixel(x, y, state.fsPalette.ink(122 + (x + y) % 6));
    commitStep(state.document, QStringLiteral("Draw"));
    const Pixels painted = canvas.pixels(area);
    ASSERT_FALSE(painted.repeats.isNull());

    for (const bool cut : {false, true}) {
        SCOPED_TRACE(cut ? "cut" : "copy");
        selectTool(state, Tool::Select);
        state.tool.selection.area = area;
        // With the Select tool, a press and release inside the selection lift its pixels.
        canvasButtonDown(state, 1, 22, 32); // lifts the pixels
        canvasButtonUp(state, 1, 22, 32);
        ASSERT_TRUE(isFloating(state));
        if (cut)
            cutSelectionCommand(state);
        else
            copySelectionCommand(state);
        escapeSelection(state);
        ASSERT_FALSE(isFloating(state));
        // Cut leaves a hole where the pixels were lifted, and undoing it restores the painted
        // pixels.
        if (cut) // the hole is the Cut
            undoCommand(state);
        ASSERT_EQ(canvas.pixels(area), painted);

        const QImage png = clipboardPng();
        ASSERT_EQ(png.format(), QImage::Format_Indexed8);
        // Top-left pixel (20, 30) was painted with entry 122 + 50 mod 6, which is 124, and the PNG
        // keeps that index.
        EXPECT_EQ(png.pixelIndex(0, 0), 122 + (20 + 30) % 6);
        // Pasted elsewhere, the twins come back as they were painted.
        deselect(state);
        pasteFloatingCommand(state);
        // Pasting at (100, 100) must reproduce the painted pixels, their repeated entries
        // included. The following undo clears the paste for the next round.
        nudgeSelection(state, 100, 100);
        dropFloating(state);
        EXPECT_EQ(canvas.pixels(QRect(QPoint(100, 100), area.size())), painted);
        undoCommand(state);
    }
}

// A press that takes hold of a floating picture is not a stroke: however the
// picture goes while the button is held, the rest of the drag paints nothing.
TEST_F(SelectionTest, TheRestOfADragThatHeldAFloatingPicturePaintsNothing)
{
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"Enter", [this] { dropFloating(state); }},
        {"Escape", [this] { escapeSelection(state); }},
        {"Undo", [this] { undoCommand(state); }},
    };
    for (const auto& [name, ending] : endings) {
        SCOPED_TRACE(name);
        selectTool(state, Tool::Draw);
        offerPng(logoWithAlpha(state.fsPalette).convertToFormat(QImage::Format_RGB32));
        deselect(state);
        pasteFloatingCommand(state);
        // The pasted picture floats at (0, 0), so this press at (1, 1) with the Draw tool takes
        // hold of it instead of starting a stroke.
        canvasButtonDown(state, 1, 1, 1);
        canvasMove(state, 1, 30, 30);
        ending();
        ASSERT_FALSE(isFloating(state));
        const QImage settled = canvas.drawnImage().copy();
        // Moves and the release after the ending must neither paint nor leave an open change.
        canvasMove(state, 1, 90, 90);
        canvasMove(state, 1, 120, 60);
        canvasButtonUp(state, 1, 120, 60);
        EXPECT_EQ(canvas.drawnImage(), settled);
        EXPECT_FALSE(state.document.history.hasOpenChanges());
        // The next press paints again.
        canvasButtonDown(state, 1, 200, 200);
        canvasButtonUp(state, 1, 200, 200);
        EXPECT_EQ(canvas.point(200, 200), state.tool.primaryColour);
        // Clears history so every round starts alike.
        state.document.history.restart();
    }
}

// A picture pasted in the middle of a line's drag floats on: the release is
// not a click that drops it, and the line waits for its second click.
TEST_F(SelectionTest, APastePastedInTheMiddleOfALinesDragFloatsOn)
{
    selectTool(state, Tool::Line);
    // The line's first point is pressed at (30, 160), and the paste arrives while the button is
    // still held.
    canvasButtonDown(state, 1, 30, 160);
    canvasMove(state, 1, 40, 160);
    offerPng(logoWithAlpha(state.fsPalette).convertToFormat(QImage::Format_RGB32));
    deselect(state);
    pasteFloatingCommand(state);
    canvasButtonUp(state, 1, 50, 160);
    EXPECT_TRUE(isFloating(state));
    // The release neither drops the paste nor ends the line, which keeps its first point and adds
    // no step.
    EXPECT_EQ(state.tool.firstPoint, std::optional(QPoint(30, 160)));
    EXPECT_EQ(state.document.history.stepCount(), 0u);
}

// While a picture floats, Undo offers to put it away, named as its drop
// would be, even with nothing before it to undo; Redo waits until it is
// settled, since redoing a step under lifted pixels would split their move.
TEST_F(SelectionTest, UndoAndRedoWhileAPictureFloats)
{
    const QImage before = canvas.drawnImage().copy();
    offerPng(logoWithAlpha(state.fsPalette).convertToFormat(QImage::Format_RGB32));
    pasteFloatingCommand(state);
    // Even with no earlier step, Undo is named after the pending Paste.
    EXPECT_EQ(undoStepName(state), QStringLiteral("Paste"));
    undoCommand(state);
    EXPECT_FALSE(isFloating(state));
    EXPECT_EQ(undoStepName(state), QString());

    canvas.setPixel(200, 200, red);
    // Commits a Draw step and undoes it, so Redo has a step to offer.
    commitStep(state.document, QStringLiteral("Draw"));
    undoCommand(state);
    EXPECT_EQ(redoStepName(state), QStringLiteral("Draw"));
    const QRect area(10, 10, 20, 20);
    selectTool(state, Tool::Select);
    state.tool.selection.area = area;
    canvasButtonDown(state, 1, 15, 15);
    canvasMove(state, 1, 55, 55);
    // While lifted pixels are held, Undo is offered as Move Selection and no Redo is offered.
    EXPECT_EQ(undoStepName(state), QStringLiteral("Move Selection"));
    EXPECT_EQ(redoStepName(state), QString());
    redoCommand(state);
    canvasButtonUp(state, 1, 55, 55);
    EXPECT_TRUE(isFloating(state));
    // The Redo above did nothing, so pixel (200, 200) still shows its original stripe colour.
    EXPECT_EQ(canvas.point(200, 200), fromRgb(before.pixel(200, 200)));

    // Undo puts the lifted pixels back, hole and all, and the step undone
    // before can still be redone.
    undoCommand(state);
    EXPECT_FALSE(isFloating(state));
    EXPECT_EQ(canvas.drawnImage(), before);
    EXPECT_EQ(redoStepName(state), QStringLiteral("Draw"));
    redoCommand(state);
    EXPECT_EQ(canvas.point(200, 200), red);
    // Only the redone Draw step is in history. The cancelled move left none.
    EXPECT_EQ(state.document.history.stepCount(), 1u);
}

// Alt+click picks the colour that shows with every tool: with the Select
// tool as well, and over a floating picture, which it leaves floating.
TEST_F(SelectionTest, AltClickPicksWithTheSelectToolAndOverAFloatingPicture)
{
    selectTool(state, Tool::Select);
    // With Alt held, the Select tool picks the left-button colour and makes no selection.
    canvasButtonDown(state, 1, 40, 50, Qt::AltModifier);
    canvasButtonUp(state, 1, 40, 50);
    EXPECT_EQ(state.tool.primaryColour, canvas.point(40, 50));
    EXPECT_EQ(state.tool.selection.area, std::nullopt);

    selectTool(state, Tool::Draw);
    const QImage logo = logoWithAlpha(state.fsPalette).convertToFormat(QImage::Format_RGB32);
    offerPng(logo);
    pasteFloatingCommand(state);
    nudgeSelection(state, 100, 100);
    // Button 2 with Alt over logo pixel (1, 1) of the picture floating at (100, 100) sets the
    // secondary colour from the picture, not from the canvas under it.
    canvasButtonDown(state, 2, 101, 101, Qt::AltModifier);
    canvasButtonUp(state, 2, 101, 101);
    EXPECT_EQ(state.tool.secondaryColour, fromRgb(logo.pixel(1, 1)));
    // An Alt-click off the picture picks the canvas colour there, and the picture keeps floating
    // where it was.
    canvasButtonDown(state, 1, 150, 150, Qt::AltModifier);
    canvasButtonUp(state, 1, 150, 150);
    EXPECT_EQ(state.tool.primaryColour, canvas.point(150, 150));
    EXPECT_TRUE(isFloating(state));
    EXPECT_EQ(floatingArea(state).topLeft(), QPoint(100, 100));
}

// Parses the place data attached to a copy. Only two comma-separated integers, each within ±65536,
// are accepted. So 65536 passes, 65537 fails, and empty text, three values, non-digits, decimals
// and overflowing values all give no place.
TEST(CopiedPlaceTest, OnlyAPairOfNumbersNearTheCanvasIsAPlace)
{
    const struct {
        const char* data;
        std::optional<QPoint> place;
    } cases[] = {
        {"12,-3", QPoint(12, -3)},     {"65536,-65536", QPoint(65536, -65536)}, {"", std::nullopt},
        {"1,2,3", std::nullopt},       {"x,1", std::nullopt},                   {"1.5,2", std::nullopt},
        {"65537,0", std::nullopt},     {"2147483647,2147483647", std::nullopt}, {"99999999999,0", std::nullopt},
    };
    for (const auto& [data, place] : cases) {
        QMimeData offered;
        // The place data is set under the editor's own MIME type, which copiedPlace reads.
        offered.setData(QStringLiteral("application/x-pelmora-lite-place"), data);
        EXPECT_EQ(copiedPlace(offered), place) << data;
    }
}
