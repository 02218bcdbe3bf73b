// The six greys the FS palette holds twice (122 to 127 repeat 10, 15, 18, 21,
// 24 and 28): whatever a pixel was painted or loaded with is the entry a save
// writes, whichever tool painted it.
#include "core/entry_merge.h"
#include "core/number_text.h"
#include "core/texture_codec.h"
#include "editor_fixture.h"
#include "tools/drawing_tools.h"
#include "tools/readout_zoom.h"

#include <functional>
#include <vector>

namespace {

using Gesture = std::function<void(EditorState&)>;

// A click, or a press dragged to `to` and released there.
Gesture drag(Tool tool, QPoint from, QPoint to)
{
    return [=](EditorState& state) {
        state.tool.drawTool = tool;
        canvasButtonDown(state, 1, from.x(), from.y());
        canvasMove(state, 1, to.x(), to.y());
        canvasButtonUp(state, 1, to.x(), to.y());
    };
}

// Two clicks, as the shape tools take their points.
Gesture twoClicks(Tool tool, QPoint from, QPoint to)
{
    return [=](EditorState& state) {
        state.tool.drawTool = tool;
        for (const QPoint at : {from, to}) {
            canvasButtonDown(state, 1, at.x(), at.y());
            canvasButtonUp(state, 1, at.x(), at.y());
        }
    };
}

struct PaletteEntryTest : EditorFixture, ::testing::Test {
    PaletteEntryTest() { startWith(10); }

    void startWith(int index)
    {
        canvas.filledBox(0, 0, canvasSize - 1, canvasSize - 1, state.fsPalette.ink(index));
        state.document.history.restart();
    }

    // The byte a texture save writes for each canvas pixel, in canvas order.
    std::vector<int> savedIndices()
    {
        const QByteArray bytes = encodeTexture(canvas.drawnImage(), state.fsPalette, {}, canvas.repeats()).bytes;
        std::vector<int> indices(textureBytes);
        for (int y = 0; y < canvasSize; ++y) {
            for (int x = 0; x < canvasSize; ++x) {
                const FilePosition at = canvasToFilePosition(x, y);
                indices[static_cast<std::size_t>(y * canvasSize + x)] = static_cast<uchar>(bytes[at.r * canvasSize + at.c]);
            }
        }
        return indices;
    }
};

} // namespace

// Painted over its twin with entry 122, a tool changes no colour at all, yet
// the save holds 122 exactly where the same gesture in a colour of its own
// paints, and the change is one step that Undo takes back.
TEST_F(PaletteEntryTest, EveryToolWritesTheEntryChosenNotItsTwin)
{
    const struct {
        const char* name;
        Gesture gesture;
    } cases[] = {
        {"Draw", drag(Tool::Draw, {20, 20}, {90, 60})},
        {"Line", twoClicks(Tool::Line, {5, 200}, {250, 30})},
        {"Box", twoClicks(Tool::Box, {30, 30}, {100, 80})},
        {"Fill Box", twoClicks(Tool::BoxFill, {30, 30}, {100, 80})},
        {"Circle", twoClicks(Tool::Circle, {128, 128}, {160, 150})},
        {"Fill Circle", twoClicks(Tool::FillCircle, {128, 128}, {160, 150})},
        {"Fill", drag(Tool::Fill, {7, 7}, {7, 7})},
        {"Change", drag(Tool::Change, {7, 7}, {7, 7})},
        {"Text", [](EditorState& state) {
             state.document.canvas.text(QStringLiteral("N 2735"), 40, 40, QFont(), state.tool.primaryColour);
             state.document.history.commit(QStringLiteral("Text"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startWith(10);
        state.tool.primaryColour = state.fsPalette.ink(119);
        c.gesture(state);
        std::vector<bool> painted(textureBytes);
        const std::vector<int> reference = savedIndices();
        for (std::size_t i = 0; i < painted.size(); ++i)
            painted[i] = reference[i] == 119;
        ASSERT_GT(std::count(painted.begin(), painted.end(), true), 0);

        startWith(10);
        state.tool.primaryColour = state.fsPalette.ink(122);
        c.gesture(state);
        const std::vector<int> saved = savedIndices();
        int wrong = 0;
        for (std::size_t i = 0; i < saved.size(); ++i)
            wrong += saved[i] != (painted[i] ? 122 : 10);
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(state.document.history.stepCount(), 1u);
        state.document.history.undo();
        EXPECT_EQ(savedIndices(), std::vector<int>(textureBytes, 10));
    }
}

// Change takes the clicked pixel's own entry: the twin of that grey stays, and
// a fill stops where its twin begins.
TEST_F(PaletteEntryTest, ChangeAndFillTellTwinsApart)
{
    for (const auto& [tool, clicked, other] : {std::tuple {Tool::Change, 10, 122}, {Tool::Change, 122, 10},
                                               {Tool::Fill, 10, 122}, {Tool::Fill, 122, 10}}) {
        startWith(other);
        canvas.filledBox(0, 0, 99, canvasSize - 1, state.fsPalette.ink(clicked)); // the left hundred columns
        state.tool.primaryColour = state.fsPalette.ink(119);
        drag(tool, {5, 5}, {5, 5})(state);
        const std::vector<int> saved = savedIndices();
        for (const int y : {0, 128, 255}) {
            EXPECT_EQ(saved[static_cast<std::size_t>(y * canvasSize + 50)], 119) << clicked;
            EXPECT_EQ(saved[static_cast<std::size_t>(y * canvasSize + 150)], other) << clicked;
        }
    }
}

// The readout names the pixel's own entry, the eyedropper takes it, and
// painting with what it took writes that entry again.
TEST_F(PaletteEntryTest, ReadoutAndPickTakeThePixelsOwnEntry)
{
    canvas.filledBox(0, 0, 9, 9, state.fsPalette.ink(125));
    canvasReadout(state, 3, 3);
    EXPECT_TRUE(state.view.readout.endsWith(QStringLiteral("Colour: ") + numberText(125))) << state.view.readout.toStdString();
    canvasReadout(state, 30, 30);
    EXPECT_TRUE(state.view.readout.endsWith(QStringLiteral("Colour: ") + numberText(10))) << state.view.readout.toStdString();
    drag(Tool::Pick, {3, 3}, {3, 3})(state);
    EXPECT_EQ(state.tool.primaryColour, state.fsPalette.ink(125));
    EXPECT_EQ(*state.fsPalette.findIndex(state.tool.primaryColour), 125);
    drag(Tool::Draw, {100, 100}, {100, 100})(state);
    EXPECT_EQ(savedIndices()[100 * canvasSize + 100], 125);
}

// A gradient walks the entries between its two colours, twins included.
TEST_F(PaletteEntryTest, GradientBandsAreTheEntriesBetween)
{
    state.tool.primaryColour = state.fsPalette.ink(127);
    state.tool.secondaryColour = state.fsPalette.ink(122);
    twoClicks(Tool::Gradient, {10, 10}, {60, 60})(state);
    const std::vector<int> saved = savedIndices();
    for (int band = 0; band < 5; ++band)
        EXPECT_EQ(saved[static_cast<std::size_t>((10 + band * 10 + 5) * canvasSize + 30)], 127 - band) << band;
}

TEST(PaletteEntries, TwinsResolveByTheirRepeat)
{
    const Palette& palette = fsPalette();
    const int twins[][2] = {{10, 122}, {15, 123}, {18, 124}, {21, 125}, {24, 126}, {28, 127}};
    for (const auto& [first, second] : twins) {
        EXPECT_EQ(palette.colour(first), palette.colour(second));
        EXPECT_NE(palette.ink(first), palette.ink(second));
        EXPECT_EQ(palette.findIndex(palette.ink(first)), first);
        EXPECT_EQ(palette.findIndex(palette.ink(second)), second);
        // A plain colour (a picture's) is its first entry.
        EXPECT_EQ(palette.findIndex(palette.colour(second)), first);
    }
    // A repeat the palette does not hold falls back to the colour's entry.
    EXPECT_EQ(palette.findIndex(withRepeat(palette.colour(31), 1)), 31);
    EXPECT_EQ(palette.findIndex(withRepeat(0x123456, 1)), std::nullopt);
}

// A picture laid back over the canvas it came from keeps the canvas's entry
// wherever its colour is the canvas's there, and only there.
TEST(EntryMerge, KeepsTheCanvasEntryWhereTheColourIsUnchanged)
{
    const Palette& palette = fsPalette();
    Surface canvas(4, 1);
    for (int x = 0; x < 4; ++x)
        canvas.setPixel(x, 0, palette.ink(122 + x)); // 122 to 125
    // The picture as another editor gives it back: plain colours (first
    // entries); the third pixel repainted in white, the fourth transparent.
    QImage picture(4, 1, QImage::Format_ARGB32);
    for (int x = 0; x < 4; ++x)
        picture.setPixel(x, 0, toRgb(palette.colour(122 + x)));
    picture.setPixel(2, 0, toRgb(classicWhite));
    picture.setPixel(3, 0, 0);
    const EntryMerge merge = keepCanvasEntries({picture, QImage()}, canvas.pixels());
    EXPECT_EQ(merge.kept, 2);
    EXPECT_EQ(merge.changed, 1);
    EXPECT_EQ(merge.pixels.repeat(0, 0), 1);
    EXPECT_EQ(merge.pixels.repeat(1, 0), 1);
    EXPECT_EQ(merge.pixels.repeat(2, 0), 0);

    // Laid one pixel to the right, each pixel meets another grey: only the one
    // beyond the canvas's edge is counted apart, as changed.
    const EntryMerge shifted = keepCanvasEntries({picture.copy(0, 0, 2, 1), QImage()}, canvas.pixels(), {3, 0});
    EXPECT_EQ(shifted.kept, 0);
    EXPECT_EQ(shifted.changed, 2);
}
