#include "core/document_step.h"
#include "core/floating_drop.h"
#include "editor_fixture.h"
#include "ops/clipboard.h"
#include "ops/quadrants.h"
#include "ops/selection_edit.h"
#include "ops/undo_redo.h"
#include "surface_painting.h"
#include "tools/drawing_tools.h"
#include "tools/shape_preview.h"
#include "tools/text_tool.h"
#include "test_colours.h"

#include <QClipboard>
#include <QGuiApplication>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The editor's logic with no window: tools and commands run as the window
// would run them, and the history is checked against whole pictures.
struct HistoryTest : EditorFixture, ::testing::Test {
    HistoryTest()
    {
        state.tool.primaryColour = red;
        state.tool.secondaryColour = blue;
        // A picture under the steps, so that an undo that paints white where
        // it should paint the old pixels shows.
        for (int y = 0; y < canvasSize; y += 2)
            canvas.line(0, y, canvasSize - 1, y, 0x40FF40);
        history().restart();
    }

    History& history() { return state.document.history; }
    QImage picture() const { return canvas.drawnImage().copy(); }

    void click(Tool tool, int x, int y, int button = 1)
    {
        state.tool.drawTool = tool;
        canvasButtonDown(state, button, x, y);
        canvasButtonUp(state);
    }

    void drag(std::initializer_list<QPoint> points, int button = 1)
    {
        state.tool.drawTool = Tool::Draw;
        auto at = points.begin();
        canvasButtonDown(state, button, at->x(), at->y());
        for (++at; at != points.end(); ++at)
            canvasMove(state, button, at->x(), at->y());
        canvasButtonUp(state);
    }
};

} // namespace

TEST_F(HistoryTest, EveryKindOfStepUndoesAndRedoesToTheExactPixels)
{
    const auto twoClicks = [this](Tool tool) {
        return [this, tool] {
            click(tool, 40, 50);
            click(tool, 90, 120, 2);
        };
    };
    const TransformItem& flip = transformMenu()[2].items[0];
    const struct {
        QString name;
        std::function<void()> act;
    } steps[] = {
        {QStringLiteral("Draw"), [this] { drag({{10, 10}, {60, 40}, {61, 41}, {200, 12}}); }},
        {QStringLiteral("Line"), twoClicks(Tool::Line)},
        {QStringLiteral("Box"), twoClicks(Tool::Box)},
        {QStringLiteral("Fill Box"), twoClicks(Tool::BoxFill)},
        {QStringLiteral("Circle"), twoClicks(Tool::Circle)},
        {QStringLiteral("Fill Circle"), twoClicks(Tool::FillCircle)},
        {QStringLiteral("Gradient"), [this] {
             state.tool.primaryColour = state.fsPalette.colour(0);
             state.tool.secondaryColour = state.fsPalette.colour(31);
             click(Tool::Gradient, 5, 5);
             click(Tool::Gradient, 250, 250);
         }},
        {QStringLiteral("Change"), [this] { click(Tool::Change, 0, 0); }},
        {QStringLiteral("Text"), [this] {
             click(Tool::Text, 30, 30);
             textTyped(state, QStringLiteral("Pelmora"));
             click(Tool::Zoom, 0, 0);
         }},
        {flip.caption, [&] { flip.apply(state); }},
        {QStringLiteral("Paste"), [this] {
             QImage pasted(100, 60, QImage::Format_RGB32);
             pasted.fill(0x123456);
             QGuiApplication::clipboard()->setImage(pasted);
             pasteCommand(state);
         }},
    };
    for (const auto& step : steps) {
        const QImage before = picture();
        const QImage backgroundBefore = canvas.background();
        step.act();
        const QImage after = picture();
        const QImage backgroundAfter = canvas.background();
        ASSERT_NE(after, before) << step.name.toStdString();
        EXPECT_EQ(history().undoName(), step.name);

        undoCommand(state);
        EXPECT_EQ(picture(), before) << step.name.toStdString();
        EXPECT_EQ(canvas.background(), backgroundBefore) << step.name.toStdString();
        EXPECT_EQ(history().redoName(), step.name);
        redoCommand(state);
        EXPECT_EQ(picture(), after) << step.name.toStdString();
        EXPECT_EQ(canvas.background(), backgroundAfter) << step.name.toStdString();
    }
    EXPECT_EQ(history().stepCount(), std::size(steps));
    // Back through all of them to the start, then forward to the end.
    const QImage last = picture();
    while (history().canUndo())
        undoCommand(state);
    EXPECT_FALSE(history().isModified());
    while (history().canRedo())
        redoCommand(state);
    EXPECT_EQ(picture(), last);
}

TEST_F(HistoryTest, WhatChangesNoPixelLeavesNoStep)
{
    click(Tool::Zoom, 10, 10);
    click(Tool::Text, 10, 10); // a text is started, not stamped
    canvasMove(state, 0, 20, 20);
    click(Tool::Circle, 20, 20); // a centre only
    state.tool.firstPoint.reset();
    // Green over green: the canvas is painted, but no pixel differs.
    canvas.line(0, 0, 255, 0, 0x40FF40);
    commitStep(state.document, QStringLiteral("Line"));
    EXPECT_EQ(history().stepCount(), 0u);
    EXPECT_FALSE(history().isModified());
}

TEST_F(HistoryTest, CopyIsNoStepAndNoChange)
{
    drag({{5, 5}, {50, 5}});
    history().setClean();
    const QImage drawn = picture();
    copyCommand(state);
    EXPECT_EQ(canvas.background(), drawn);
    EXPECT_EQ(history().stepCount(), 1u);
    EXPECT_FALSE(history().isModified());
    EXPECT_EQ(history().undoName(), QStringLiteral("Draw"));
}

TEST_F(HistoryTest, AStepHoldsOnlyTheRectangleItChanged)
{
    drag({{10, 20}, {209, 20}}); // 200 pixels in one row
    const qsizetype strokeBytes = history().bytes();
    EXPECT_LT(strokeBytes, 4000);
    click(Tool::Change, 1, 0); // every white pixel
    EXPECT_GT(history().bytes() - strokeBytes, 2 * 256 * 128 * 4);
}

TEST_F(HistoryTest, CleanStateFollowsUndoRedoAndSaves)
{
    EXPECT_FALSE(history().isModified());
    click(Tool::Change, 1, 0);
    EXPECT_TRUE(history().isModified());
    undoCommand(state);
    EXPECT_FALSE(history().isModified());
    redoCommand(state);
    history().setClean(); // saved here
    undoCommand(state);
    EXPECT_TRUE(history().isModified());
    redoCommand(state);
    EXPECT_FALSE(history().isModified());

    // A new step after an undo drops the saved point for good: the document
    // differs from the file at once, and still after the new step's undo.
    undoCommand(state);
    drag({{3, 3}});
    EXPECT_FALSE(history().canRedo());
    EXPECT_TRUE(history().isModified());
    undoCommand(state);
    EXPECT_TRUE(history().isModified());
}

TEST_F(HistoryTest, TheOldestStepsGoOnceTheHistoryHoldsTooMuch)
{
    const QImage start = picture();
    click(Tool::Change, 1, 0); // every other row, green to red: 2 x 128 KB
    const qsizetype changeBytes = history().bytes();
    history().setByteLimit(3 * changeBytes);
    for (int i = 0; i < 6; ++i)
        click(Tool::Change, 1, 0, 2 - i % 2); // blue and red in turn
    EXPECT_LE(history().bytes(), 3 * changeBytes);
    EXPECT_EQ(history().stepCount(), 3u);
    // The file's state went with the dropped steps: no undo reaches it.
    while (history().canUndo())
        undoCommand(state);
    EXPECT_TRUE(history().isModified());
    EXPECT_NE(picture(), start);

    // Small steps stay by the thousand.
    history().setByteLimit(History::defaultByteLimit);
    for (int i = 0; i < 1000; ++i)
        drag({{i % 200, i % 250}, {i % 200 + 40, i % 250 + 3}}, 1 + i % 2);
    EXPECT_GE(history().stepCount(), 1000u);
}

TEST_F(HistoryTest, TheCapCountsBackgroundPicturesAndKeepsTheNewestStepHoweverLarge)
{
    constexpr qsizetype canvasBytes = qsizetype(canvasSize) * canvasSize * 4;
    const auto newBackground = [this](QRgb rgb) {
        QImage picture(canvasSize, canvasSize, QImage::Format_RGB32);
        picture.fill(rgb);
        canvas.setBackground(picture);
        commitStep(state.document, QStringLiteral("Paste"));
        return picture;
    };
    const QImage first = newBackground(0xFF0000);
    const qsizetype firstBytes = history().bytes();
    newBackground(blue);
    // The canvas before and after, and both background pictures.
    EXPECT_GE(history().bytes() - firstBytes, 4 * canvasBytes);

    // A cap below one step drops every step but the newest, which undoes.
    history().setByteLimit(canvasBytes);
    EXPECT_EQ(history().stepCount(), 1u);
    undoCommand(state);
    EXPECT_EQ(canvas.background(), first);
    EXPECT_EQ(canvas.drawnImage(), first);
    redoCommand(state);

    // So is a step taken while the cap is already below its size.
    click(Tool::Change, 1, 1);
    EXPECT_EQ(history().stepCount(), 1u);
    EXPECT_TRUE(history().canUndo());
    undoCommand(state);
    EXPECT_EQ(canvas.point(1, 1), blue);
}

TEST_F(HistoryTest, AClickPaintsOnePixelAndAFastDragAnUnbrokenLine)
{
    const QImage before = picture();
    drag({{100, 100}});
    QImage expected = before;
    expected.setPixel(100, 100, red);
    EXPECT_EQ(picture(), expected);

    // Two reports far apart: every pixel of the line between them.
    drag({{10, 200}, {110, 200}, {110, 250}}, 2);
    for (int x = 10; x <= 110; ++x)
        ASSERT_EQ(canvas.point(x, 200), blue) << x;
    for (int y = 200; y <= 250; ++y)
        ASSERT_EQ(canvas.point(110, y), blue) << y;
    // One step for the whole stroke.
    EXPECT_EQ(history().stepCount(), 2u);
    undoCommand(state);
    EXPECT_EQ(picture(), expected);
}

TEST_F(HistoryTest, AMoveWithNoButtonEndsTheStroke)
{
    state.tool.drawTool = Tool::Draw;
    canvasButtonDown(state, 1, 10, 10);
    canvasMove(state, 1, 20, 10);
    canvasMove(state, 0, 60, 60); // released outside the canvas
    canvasMove(state, 1, 30, 30); // a new press elsewhere, dragged in
    EXPECT_EQ(canvas.point(25, 20), 0x40FF40); // no line joins the two
    EXPECT_EQ(canvas.point(30, 30), red);
    canvasButtonUp(state);
    EXPECT_EQ(history().stepCount(), 2u);
}

TEST_F(HistoryTest, UndoInTheMiddleOfAStrokeTakesItBackAndTheRestOfTheDragPaintsNothing)
{
    drag({{5, 5}});
    const QImage before = picture();
    state.tool.drawTool = Tool::Draw;
    canvasButtonDown(state, 1, 10, 10);
    canvasMove(state, 1, 40, 10);
    undoCommand(state);
    EXPECT_EQ(picture(), before);
    canvasMove(state, 1, 40, 40); // the button is still held
    canvasButtonUp(state, 1, 40, 40);
    EXPECT_EQ(picture(), before);
    EXPECT_EQ(history().redoName(), QStringLiteral("Draw"));
    redoCommand(state);
    EXPECT_EQ(canvas.point(25, 10), red);
    EXPECT_EQ(picture().copy(0, 11, 256, 245), before.copy(0, 11, 256, 245)) << "the stroke as it was at the Undo";
    // The next press paints as ever.
    canvasButtonDown(state, 1, 50, 50);
    canvasButtonUp(state, 1, 50, 50);
    EXPECT_EQ(canvas.point(50, 50), red);
}

TEST_F(HistoryTest, UndoBetweenTheClicksOfALineTakesBackItsFirstPixel)
{
    drag({{5, 5}});
    const QImage before = picture();
    click(Tool::Line, 50, 50);
    EXPECT_TRUE(history().isModified());
    undoCommand(state);
    EXPECT_EQ(picture(), before);
    EXPECT_FALSE(state.tool.firstPoint);
    EXPECT_EQ(history().redoName(), QStringLiteral("Line"));
    EXPECT_EQ(history().undoName(), QStringLiteral("Draw"));
}

// Other commands may make steps between the two clicks of a line. Each step
// holds its own change alone: the line's first pixel stays open for the line,
// Escape still takes it back, and undoing the step leaves it out. A command
// that paints over the pixel (a flip of its quadrant) takes it as its own.
TEST_F(HistoryTest, StepsBetweenTheClicksOfALineLeaveItsFirstPixelToIt)
{
    const auto transform = [this](const char* code) {
        for (const TransformSubmenu& submenu : transformMenu())
            for (const TransformItem& item : submenu.items)
                if (item.code == QLatin1String(code))
                    item.apply(state);
    };
    const QPoint first(60, 180); // in the bottom left quadrant
    const struct {
        const char* what;
        std::function<void()> command;
        bool paintsOverIt;
    } cases[] = {
        {"a paste dropped",
         [this] {
             QImage logo(6, 4, QImage::Format_RGB32);
             logo.fill(toRgb(blue));
             QGuiApplication::clipboard()->setImage(logo);
             state.tool.selection.area = QRect(200, 30, 1, 1);
             pasteFloatingCommand(state);
             dropFloating(state);
         },
         false},
        {"a flip of another quadrant", [&] { transform("tlv"); }, false},
        {"Delete", [this] {
             state.tool.selection.area = QRect(150, 150, 30, 30);
             deleteSelectionCommand(state);
         },
         false},
        {"a stroke", [this] { drag({{100, 10}, {120, 60}}); }, false},
        {"a flip of its own quadrant", [&] { transform("blh"); }, true},
    };
    for (const auto& [what, command, paintsOverIt] : cases) {
        SCOPED_TRACE(what);
        history().restart();
        state.tool.selection.area.reset();
        const QImage before = picture();
        click(Tool::Line, first.x(), first.y());
        ASSERT_EQ(canvas.point(first.x(), first.y()), red);
        command();
        const std::size_t steps = history().stepCount();
        ASSERT_EQ(steps, 1u);
        QImage expected = picture();
        if (!paintsOverIt)
            expected.setPixel(first, before.pixel(first));
        cancelPendingShape(state); // Escape
        EXPECT_EQ(picture(), expected);
        EXPECT_FALSE(history().isModified() && history().hasOpenChanges());
        undoCommand(state);
        EXPECT_EQ(picture(), before);

        // The second click draws the line as one step of its own.
        history().restart();
        click(Tool::Line, first.x(), first.y());
        command();
        const QImage commanded = picture();
        click(Tool::Line, first.x() + 30, first.y());
        EXPECT_EQ(history().undoName(), QStringLiteral("Line"));
        undoCommand(state);
        QImage withoutLine = commanded;
        if (!paintsOverIt)
            withoutLine.setPixel(first, before.pixel(first));
        EXPECT_EQ(picture(), withoutLine);
        undoCommand(state);
        EXPECT_EQ(picture(), before);
    }
    // Saved between the clicks, the pixel is in the file: Escape leaves it.
    history().restart();
    click(Tool::Line, first.x(), first.y());
    history().setClean();
    cancelPendingShape(state);
    EXPECT_EQ(canvas.point(first.x(), first.y()), red);
    EXPECT_FALSE(history().isModified());
}

// Another tool's click while a circle's centre or a line's first point is
// taken is a step of its own at once: giving the shape up leaves it. And a
// press with another tool is no stroke: Draw chosen in the middle of a
// line's drag paints nothing for the rest of it.
TEST_F(HistoryTest, OtherToolsWhileAShapeIsPendingKeepTheirWork)
{
    for (const Tool shape : {Tool::Circle, Tool::Line}) {
        SCOPED_TRACE(toolCaption(shape).toStdString());
        history().restart();
        const QImage before = picture();
        click(shape, 200, 200);
        click(Tool::Fill, 10, 11);
        EXPECT_EQ(history().undoName(), QStringLiteral("Fill"));
        QImage expected = picture();
        expected.setPixel(200, 200, before.pixel(200, 200));
        ASSERT_NE(expected, before);
        cancelPendingShape(state); // Escape
        EXPECT_EQ(picture(), expected);
        undoCommand(state);
        EXPECT_EQ(picture(), before);
    }

    history().restart();
    const QImage before = picture();
    state.tool.drawTool = Tool::Line;
    canvasButtonDown(state, 1, 30, 61);
    canvasMove(state, 1, 40, 61);
    selectTool(state, Tool::Draw);
    canvasMove(state, 1, 60, 61);
    canvasButtonUp(state, 1, 70, 61);
    QImage expected = before;
    expected.setPixel(30, 61, toRgb(red)); // the line's first pixel, still pending
    EXPECT_EQ(picture(), expected);

    // A line's first click with a stroke's button still down: the stroke
    // and the pixel are one step, and undoing everything leaves nothing.
    history().restart();
    const QImage unpainted = picture();
    state.tool.drawTool = Tool::Draw;
    canvasButtonDown(state, 1, 10, 11);
    canvasMove(state, 1, 40, 11);
    selectTool(state, Tool::Line);
    canvasButtonDown(state, 2, 100, 101);
    canvasButtonUp(state, 2, 100, 101);
    cancelPendingShape(state);
    while (history().canUndo())
        undoCommand(state);
    EXPECT_EQ(picture(), unpainted);
}
