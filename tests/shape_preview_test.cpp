/*
 * Checks the preview of a pending two-point shape, which is kept in state.view.shapePreview and
 * only laid over the canvas for display. The preview must match, pixel for pixel, what the second
 * click paints, and cancelling must leave both the canvas and the history as they were. The
 * fixture draws red lines and commits them, then sets black as the primary colour and white as the
 * secondary. Tests feed canvasButtonDown, canvasButtonUp and canvasMove with button numbers, and
 * compare canvas.drawnImage() with shown().
 */
#include "editor_fixture.h"
#include "test_colours.h"
#include "tools/drawing_tools.h"
#include "tools/shape_preview.h"

#include <QPainter>

namespace {

// The tools placed with a first and a second point.
const Tool twoPointTools[] = {Tool::Line, Tool::Box, Tool::BoxFill, Tool::Circle, Tool::FillCircle, Tool::Gradient};

struct PointPair {
    QPoint from;
    QPoint to;
};

// Up, down, one pixel, across the whole canvas, and second points beyond
// every edge.
const PointPair pointPairs[] = {
    {{10, 10}, {40, 30}},   {{50, 60}, {20, 15}},     {{70, 70}, {70, 70}},  {{0, 0}, {255, 255}},
    {{200, 180}, {300, 260}}, {{128, 128}, {128, 250}}, {{30, 200}, {-20, 240}}, {{100, 20}, {140, -40}},
};

// Black to white on the left and right buttons: a gradient has 32 bands.
class ShapePreviewTest : public ::testing::Test, protected EditorFixture {
protected:
    void SetUp() override
    {
        // Something under the shapes, so that a preview that wrote into the
        // canvas or left its own back colour would show.
        for (int y = 0; y < canvasSize; y += 7)
            canvas.line(0, y, canvasSize - 1, canvasSize - 1 - y, red);
        // Committed so that undoing a test's shape returns to this picture.
        state.document.history.commit(QStringLiteral("Setup"));
        state.tool.primaryColour = classicBlack;
        state.tool.secondaryColour = classicWhite;
    }

    // The canvas with the pending shape laid over it, as a view shows it.
    QImage shown()
    {
        // A deep copy, so painting the preview never touches the canvas's own image.
        QImage picture = canvas.drawnImage().copy();
        QPainter painter(&picture);
        // Drawn at the origin with QPainter's default source-over blending, so the preview's
        // transparent pixels let the canvas through.
        painter.drawImage(0, 0, state.view.shapePreview.drawnImage());
        return picture;
    }
};

} // namespace

TEST_F(ShapePreviewTest, ThePendingShapeHasExactlyThePixelsTheSecondClickPaints)
{
    for (const Tool tool : twoPointTools) {
        for (const auto& [from, to] : pointPairs) {
            SCOPED_TRACE(toolName(tool).toStdString() + " from " + std::to_string(from.x()) + ","
                         + std::to_string(from.y()) + " to " + std::to_string(to.x()) + "," + std::to_string(to.y()));
            // Button 1 paints the primary colour (black) and button 2 the secondary colour
            // (white).
            for (const int button : {1, 2}) {
                state.tool.drawTool = tool;
                // Recorded so that only a step added by this shape gets undone.
                const std::size_t steps = state.document.history.stepCount();
                canvasButtonDown(state, button, from.x(), from.y());
                canvasButtonUp(state, button, from.x(), from.y());
                const QImage afterFirstClick = canvas.drawnImage().copy();
                // The first move draws a preview one pixel to the right; the second must replace
                // it completely rather than add to it.
                canvasMove(state, 0, to.x() + 1, to.y());
                canvasMove(state, 0, to.x(), to.y());
                EXPECT_EQ(canvas.drawnImage(), afterFirstClick) << "the preview is not in the canvas";
                const QImage preview = shown();
                canvasButtonDown(state, button, to.x(), to.y());
                canvasButtonUp(state, button, to.x(), to.y());
                // The second click must paint exactly what the preview showed.
                EXPECT_EQ(canvas.drawnImage(), preview) << "button " << button;
                EXPECT_FALSE(state.tool.firstPoint.has_value());
                EXPECT_EQ(shown(), canvas.drawnImage()) << "the preview is gone";
                // A refused gradient leaves no step.
                if (state.document.history.stepCount() > steps)
                    state.document.history.undo();
            }
        }
    }
}

TEST_F(ShapePreviewTest, PressDragAndReleaseDoAsTwoClicks)
{
    for (const Tool tool : twoPointTools) {
        SCOPED_TRACE(toolName(tool).toStdString());
        const QImage before = canvas.drawnImage().copy();
        state.tool.drawTool = tool;
        canvasButtonDown(state, 1, 20, 30);
        canvasButtonUp(state, 1, 20, 30);
        canvasButtonDown(state, 1, 90, 120);
        canvasButtonUp(state, 1, 90, 120);
        const QImage clicked = canvas.drawnImage().copy();
        const std::size_t steps = state.document.history.stepCount();
        state.document.history.undo();
        ASSERT_EQ(canvas.drawnImage(), before);

        canvasButtonDown(state, 1, 20, 30);
        // Ten moves of (7,9) end at (90,120), the same point the second click used.
        for (int i = 1; i <= 10; ++i)
            canvasMove(state, 1, 20 + 7 * i, 30 + 9 * i);
        // While dragging, the view already shows what the two clicks painted.
        EXPECT_EQ(shown(), clicked);
        canvasButtonUp(state, 1, 90, 120);
        EXPECT_EQ(canvas.drawnImage(), clicked);
        EXPECT_FALSE(state.tool.firstPoint.has_value());
        // A drag adds the same number of steps as two clicks did.
        EXPECT_EQ(state.document.history.stepCount(), steps);
        state.document.history.undo();
    }
}

TEST_F(ShapePreviewTest, AReleaseWhereThePressWasWaitsForTheSecondClick)
{
    state.tool.drawTool = Tool::Line;
    canvasButtonDown(state, 1, 20, 30);
    canvasMove(state, 1, 40, 30);
    // The drag returns to the press point, so the release counts as a first click and the shape
    // stays pending.
    canvasMove(state, 1, 20, 30);
    canvasButtonUp(state, 1, 20, 30);
    EXPECT_EQ(state.tool.firstPoint, std::optional<QPoint>(QPoint(20, 30)));
    // The button not held, the shape shows in the first click's colour.
    canvasMove(state, 0, 60, 30);
    EXPECT_EQ(shown().pixel(50, 30), toRgb(classicBlack));
    // Moving with button 2 held switches the preview to the secondary colour.
    canvasMove(state, 2, 60, 30);
    EXPECT_EQ(shown().pixel(50, 30), toRgb(classicWhite));
}

TEST_F(ShapePreviewTest, EscapeLeavesTheCanvasAsBeforeTheFirstClickWithNoStep)
{
    const QImage before = canvas.drawnImage().copy();
    const std::size_t steps = state.document.history.stepCount();
    // Marked clean so that isModified reports any change cancelling might leave.
    state.document.history.setClean();
    for (const Tool tool : twoPointTools) {
        SCOPED_TRACE(toolName(tool).toStdString());
        state.tool.drawTool = tool;
        canvasButtonDown(state, 1, 40, 40); // a line's and a box's first pixel
        canvasButtonUp(state, 1, 40, 40);
        canvasMove(state, 0, 90, 90);
        cancelPendingShape(state);
        EXPECT_FALSE(state.tool.firstPoint.has_value());
        EXPECT_EQ(canvas.drawnImage(), before);
        EXPECT_EQ(shown(), before);
        EXPECT_EQ(state.document.history.stepCount(), steps);
        EXPECT_FALSE(state.document.history.isModified());
        // The next click starts a new shape.
        canvasButtonDown(state, 1, 60, 60);
        EXPECT_EQ(state.tool.firstPoint, std::optional<QPoint>(QPoint(60, 60)));
        // Cancelled again so the next tool in the loop starts with nothing pending.
        cancelPendingShape(state);
    }
    // With nothing pending Escape does nothing, not even to a stroke's step.
    state.tool.drawTool = Tool::Draw;
    canvasButtonDown(state, 1, 5, 5);
    canvasButtonUp(state, 1, 5, 5);
    const QImage drawn = canvas.drawnImage().copy();
    cancelPendingShape(state);
    EXPECT_EQ(canvas.drawnImage(), drawn);
    // The Draw click's step survives the cancel, which leaves exactly one step more than before.
    EXPECT_EQ(state.document.history.stepCount(), steps + 1);
}
