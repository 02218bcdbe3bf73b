/*
 * Tests how picking a palette chart cell with each mouse button sets the primary and secondary
 * colours, repaints the swatch, sets the canvas text colour and its preview, and fills in the
 * chart and swatch tooltips. Most tests drive the window through the PaintingTest helpers pick,
 * move, press and control, and read results back from state(). The tooltip test builds its own
 * EditorFixture and calls chartMove and swatchMove on the state directly. The last test paints
 * every pick onto the canvas, encodes it as a texture, shows the bytes again and compares pixel
 * for pixel.
 */
#include "editor_fixture.h"
#include "files/texture_file.h"
#include "painting_fixture.h"
#include "tools/colour_selection.h"
#include "ui/control_names.h"

using ColourSelectionTest = PaintingTest;

TEST_F(ColourSelectionTest, LeftPickSetsPrimaryColourSwatchAndTextColour)
{
    // The cells cover both ends of the chart (0 and 127), some in between, and 122, whose grey is
    // shared with an earlier cell.
    const struct {
        int cell;
        const char* toolTip; // the cell's own entry, even where an earlier one has its colour
    } cases[] = {{0, " 0"}, {1, " 1"}, {31, " 31"}, {116, " 116"}, {122, " 122"}, {127, " 127"}};
    const Surface& swatch = state().view.swatch;
    for (const auto& [cell, toolTip] : cases) {
        // A pick with no button given is a left pick, so only the primary colour, the swatch
        // centre and the text colour change, while the secondary stays the starting white.
        pick(cell);
        EXPECT_EQ(state().tool.primaryColour, entry(cell)) << cell;
        EXPECT_EQ(swatch.point(427, 427), entry(cell)) << cell;
        EXPECT_EQ(swatch.point(225, 225), entry(cell)) << cell;
        // No secondary has been picked yet, so this outer point still shows the swatch's back
        // colour.
        EXPECT_EQ(swatch.point(210, 427), swatch.backColour()) << cell;
        EXPECT_EQ(state().tool.text.foreColour, entry(cell)) << cell;
        EXPECT_EQ(
            control(controls::textPreview)->palette().color(QPalette::WindowText).rgb(), toRgb(entry(cell)))
            << cell;
        EXPECT_EQ(state().tool.secondaryColour, classicWhite) << cell;

        // Hovering the cell must give the cell's own index as the tooltip, with its leading space.
        move(controls::paletteChart, chartCell(cell));
        EXPECT_EQ(control(controls::paletteChart)->toolTip(), QString::fromLatin1(toolTip)) << cell;
    }
}

TEST_F(ColourSelectionTest, RightPickRepaintsTheWholeSwatch)
{
    pick(5);
    // Until a secondary colour is picked the outer ring keeps the back colour.
    EXPECT_EQ(state().view.swatch.point(0, 0), state().view.swatch.backColour());
    // The right pick sets only the secondary colour, and the primary from the earlier pick(5)
    // stays.
    pick(116, Qt::RightButton);
    EXPECT_EQ(state().tool.secondaryColour, entry(116));
    EXPECT_EQ(state().tool.primaryColour, entry(5));
    const Surface& swatch = state().view.swatch;
    // The four corners and the point that showed the back colour in the left-pick test must now
    // all show the secondary colour.
    for (const QPoint at : {QPoint(0, 0), QPoint(840, 0), QPoint(0, 840), QPoint(840, 840), QPoint(210, 427)})
        EXPECT_EQ(swatch.point(at.x(), at.y()), entry(116)) << at.x() << "," << at.y();
    EXPECT_EQ(swatch.point(427, 427), entry(5));
    // The canvas's text colour follows the left button only.
    EXPECT_EQ(state().tool.text.foreColour, entry(5));
}

TEST_F(ColourSelectionTest, PickBesideTheCellsYieldsTheChartsBackColour)
{
    pick(116);
    // Each press lands inside the chart but off every cell. Each is preceded by a pick of 116, so
    // the result must differ from a colour the chart offers.
    press(controls::paletteChart, { 160, 40 });
    EXPECT_EQ(state().tool.primaryColour, state().view.chart.backColour());
    pick(116, Qt::RightButton);
    press(controls::paletteChart, { 40, 80 }, Qt::RightButton);
    EXPECT_EQ(state().tool.secondaryColour, state().view.chart.backColour());
}

TEST_F(ColourSelectionTest, MiddleButtonPicksNothing)
{
    // The middle button changes nothing: black and white stay, the optional text colour stays
    // empty, and the swatch ring keeps its back colour.
    pick(116, Qt::MiddleButton);
    EXPECT_EQ(state().tool.primaryColour, classicBlack);
    EXPECT_EQ(state().tool.secondaryColour, classicWhite);
    EXPECT_FALSE(state().tool.text.foreColour.has_value());
    EXPECT_EQ(state().view.swatch.point(0, 0), state().view.swatch.backColour());
}

TEST_F(ColourSelectionTest, SwatchToolTipNamesTheColourUnderThePointer)
{
    const auto swatchTip = [this](QPoint at) {
        move(controls::swatch, at);
        return control(controls::swatch)->toolTip();
    };
    // Before any pick, the centre shows the starting primary (entry 0) and the ring shows the back
    // colour.
    EXPECT_EQ(swatchTip({28, 28}), QStringLiteral(" 0"));
    EXPECT_EQ(swatchTip({2, 2}), QStringLiteral(" 31")); // the back colour is white
    pick(122);
    pick(119, Qt::RightButton);
    EXPECT_EQ(swatchTip({28, 28}), QStringLiteral(" 122"));
    EXPECT_EQ(swatchTip({2, 2}), QStringLiteral(" 119"));
}

// Both surfaces get one pixel of 0x0F0F0F. Moving onto it must leave the tooltip with its previous
// text, not clear or replace it.
TEST(ColourSelectionToolTip, KeepsItsTextOverAColourOutsideThePalette)
{
    EditorFixture fixture;
    EditorState& state = fixture.state;
    paintChart(state);
    state.view.chart.setPixel(20 * 15, 2 * 15, 0x0F0F0F);
    state.view.swatch.setPixel(15, 15, 0x0F0F0F);

    chartMove(state, 5 * 15 * 10 + 75, 75);
    EXPECT_EQ(state.view.chartToolTip, QStringLiteral(" 5"));
    chartMove(state, 20 * 15, 2 * 15);
    EXPECT_EQ(state.view.chartToolTip, QStringLiteral(" 5"));

    swatchMove(state, 0, 0);
    EXPECT_EQ(state.view.swatchToolTip, QStringLiteral(" 31"));
    swatchMove(state, 15, 15);
    EXPECT_EQ(state.view.swatchToolTip, QStringLiteral(" 31"));
}

// Whatever the chart offers survives the texture format: each of the 128
// picks painted as a pixel is saved as that cell's own index (122 as 122, not
// as the 10 whose grey it shares) and read back as the same colour.
TEST_F(ColourSelectionTest, EveryChartPickSurvivesTheTextureRoundTrip)
{
    // Spreads the cells 16 to a row, 16 pixels apart across and 32 down, each at the middle of its
    // slot. For example, cell 17 lands at (24, 48).
    const auto pixelFor = [](int cell) { return QPoint(cell % 16 * 16 + 8, cell / 16 * 32 + 16); };
    for (int cell = 0; cell < paletteSize; ++cell) {
        pick(cell);
        clickCanvas(pixelFor(cell).x(), pixelFor(cell).y());
    }
    // The copy is taken before the canvas is cleared, so the final comparison uses what was
    // painted.
    const QImage painted = state().document.canvas.drawnImage().copy();

    const EncodedTexture encoded = canvasAsTexture(state());
    EXPECT_FALSE(encoded.outsideColoursSeen) << "a picked colour would be saved as white";
    for (int cell = 0; cell < paletteSize; ++cell) {
        const FilePosition at = canvasToFilePosition(pixelFor(cell).x(), pixelFor(cell).y());
        // Each byte of the texture must be the picked cell's own index, found at row r and column
        // c of the square texture.
        EXPECT_EQ(encoded.bytes[at.r * canvasSize + at.c], cell);
    }
    // The canvas is cleared first, so every pixel checked afterwards comes only from the decoded
    // texture.
    state().document.canvas.clear();
    showTexture(state(), encoded.bytes);

    for (int cell = 0; cell < paletteSize; ++cell) {
        const QPoint at = pixelFor(cell);
        EXPECT_EQ(canvasPixel(at.x(), at.y()), entry(cell)) << cell;
    }
    // Besides the sampled points, the whole image must equal the painted one.
    EXPECT_EQ(state().document.canvas.drawnImage(), painted);
}
