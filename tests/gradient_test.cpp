/*
 * Drives the gradient tool through the window's buttons and canvas clicks, and checks four things:
 * the bands it paints, the messages it refuses with, how it settles a pending text, and the undo
 * step it leaves. Every case goes through the fixture's drag. Drag sets both colours, presses the
 * gradient button, then clicks point 1 with a chosen button and point 2 with the right button.
 * Expected pixels come from each case's band height and band count, worked out in the test rather
 * than taken from the tool.
 */
#include "painting_fixture.h"
#include "tools/text_tool.h"
#include "ui/control_names.h"

namespace {
constexpr Colour offPalette = 0x0F0F0F; // close to entry 1, equal to none
} // namespace

class GradientTest : public PaintingTest {
protected:
    // Only the first click's button varies, so the cases can show that left, right or middle can
    // each place point 1; point 2 always comes from the right button.
    void drag(Colour primary, Colour secondary, QPoint from, QPoint to,
              Qt::MouseButton firstButton = Qt::LeftButton)
    {
        state().tool.primaryColour = primary;
        state().tool.secondaryColour = secondary;
        click(controls::gradientButton);
        clickCanvas(from.x(), from.y(), firstButton);
        clickCanvas(to.x(), to.y(), Qt::RightButton);
    }
};

// Bands of `band` rows step from entry p towards s; each band's box reaches
// down to where the next begins, so the last one drawn is a row taller.
TEST_F(GradientTest, BandsStepThroughThePaletteFromPrimaryToSecondary)
{
    // The middle button clicks on the form's canvas when no magnifier is
    // shown for it to centre.
    closeMagnifier();
    // p and s are the palette indices of the first and last band, band is the number of rows per
    // band, and bands is how many are drawn; for example, entries 0 to 31 give 32 bands.
    const struct {
        Colour primary, secondary;
        int p, s;
        QPoint from, to;
        int band;
        int bands;
        Qt::MouseButton firstButton;
    } cases[] = {
        {entry(0), entry(31), 0, 31, {10, 10}, {60, 110}, 3, 32, Qt::LeftButton},  // runs out of colours
        {entry(31), entry(0), 31, 0, {10, 10}, {60, 110}, 3, 32, Qt::RightButton},
        {entry(0), entry(31), 0, 31, {10, 10}, {60, 72}, 2, 32, Qt::MiddleButton}, // ends below point 2
        {entry(116), entry(121), 116, 121, {10, 10}, {60, 30}, 4, 6, Qt::LeftButton},
        {offPalette, entry(3), 0, 3, {0, 200}, {255, 230}, 10, 4, Qt::LeftButton},
        {entry(31), entry(30), 31, 30, {0, 0}, {255, 255}, 255, 2, Qt::LeftButton},
    };
    for (const auto& c : cases) {
        state().document.canvas.clear();
        drag(c.primary, c.secondary, c.from, c.to, c.firstButton);
        EXPECT_TRUE(dialogs.messages.empty());
        EXPECT_FALSE(state().tool.firstPoint.has_value());
        const int step = c.p < c.s ? 1 : -1;
        // For case one this is min(10 + 32*3, 255) = 106, above point 2's row of 110, so the
        // colours run out first. For the last case it is min(0 + 2*255, 255) = 255.
        const int lastRow = std::min(c.from.y() + c.bands * c.band, 255);
        for (int y = 0; y < canvasSize; ++y) {
            // Rows past the last full band count as the last band. At y = 106 in case one,
            // (106-10)/3 = 32 is clamped to 31, so rows 103 to 106 make a last band four rows
            // tall.
            const int bandIndex = std::min((y - c.from.y()) / c.band, c.bands - 1);
            const Colour expected = y < c.from.y() || y > lastRow ? classicWhite
                                                                  : entry(c.p + step * bandIndex);
            for (const int x : {c.from.x(), (c.from.x() + c.to.x()) / 2, c.to.x()})
                ASSERT_EQ(canvasPixel(x, y), expected) << c.p << "->" << c.s << " at " << x << "," << y;
            // The columns just outside the box must stay white. In the full-width case, columns -1
            // and 256 fall off the canvas and are skipped.
            for (const int beside : {c.from.x() - 1, c.to.x() + 1}) {
                if (beside >= 0 && beside < canvasSize) {
                    ASSERT_EQ(canvasPixel(beside, y), classicWhite) << beside << "," << y;
                }
            }
        }
    }
}

// A gradient that runs out of palette entries before it runs out of rows
// ends the click there; one that runs to its last band lets the click go on,
// so that it stamps a pending text.
TEST_F(GradientTest, OnlyAGradientThatRanToItsLastBandStampsAPendingText)
{
    const struct {
        int p, s;
        int y2;
        bool ranToTheEnd;
    } cases[] = {{0, 31, 110, false}, {31, 0, 110, false}, {0, 31, 72, true}, {116, 121, 30, true},
                 {121, 116, 33, true}, {121, 116, 34, false}};
    auto* preview = control(controls::textPreview);
    // True as soon as any pixel in the area, edges included, is not white; it tells whether the
    // pending text was stamped at 200,200.
    const auto inked = [this](QRect area) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (canvasPixel(x, y) != classicWhite)
                    return true;
        return false;
    };
    for (const auto& c : cases) {
        const std::string name = std::to_string(c.p) + "->" + std::to_string(c.s) + " to row " + std::to_string(c.y2);
        state().document.canvas.clear();
        startText(state(), 200, 200);
        textTyped(state(), QStringLiteral("AB"));
        window->refresh();
        ASSERT_TRUE(preview->isVisible());
        drag(entry(c.p), entry(c.s), {10, 10}, {60, c.y2});
        EXPECT_TRUE(dialogs.messages.empty()) << name;
        EXPECT_EQ(canvasPixel(10, 10), entry(c.p)) << name;
        EXPECT_EQ(preview->isVisible(), !c.ranToTheEnd) << name;
        EXPECT_EQ(control(controls::textEntry)->isEnabled(), !c.ranToTheEnd) << name;
        EXPECT_EQ(inked(QRect(200, 200, 40, 30)), c.ranToTheEnd) << name;
        // A gradient that stopped early leaves the text pending, so it is stamped here and the
        // next case starts with no text waiting.
        if (!c.ranToTheEnd) {
            stampText(state());
            window->refresh();
        }
    }
}

TEST_F(GradientTest, RefusesWithAMessageAndStartsAfresh)
{
    const QString notBelowRight = QStringLiteral("Error: second point must be below and to the right of first!");
    const QString sameColour = QStringLiteral("Error: the colours you choose cannot be the same colour!");
    const QString tooShort = QStringLiteral("There are more transition colours than pixels to draw them!");
    // Point 2 to the left of point 1, above it, on its row or on its column is always refused, so
    // point 2 must lie strictly below and to the right. The last case gives 32 colours only rows
    // 10 to 30, fewer rows than colours.
    const struct {
        Colour primary, secondary;
        QPoint to;
        const QString& message;
    } cases[] = {
        {entry(0), entry(31), {5, 60}, notBelowRight},
        {entry(0), entry(31), {60, 5}, notBelowRight},
        {entry(0), entry(31), {60, 10}, notBelowRight},
        {entry(0), entry(31), {10, 60}, notBelowRight},
        {entry(116), entry(116), {60, 60}, sameColour},
        {entry(10), entry(122), {60, 60}, sameColour},
        // Different colours, one outside the palette: both count as entry 0.
        {offPalette, entry(0), {60, 60}, sameColour},
        {entry(0), entry(31), {60, 30}, tooShort},
    };
    for (const auto& c : cases) {
        dialogs.messages.clear();
        drag(c.primary, c.secondary, {10, 10}, c.to);
        ASSERT_EQ(dialogs.messages.size(), 1u) << c.message.toStdString();
        EXPECT_EQ(dialogs.messages[0].text, c.message);
        EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Error from gradienting tool"));
        EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Exclamation);
        EXPECT_FALSE(state().tool.firstPoint.has_value());
        // A refused drag paints nothing, so the canvas is not cleared between cases and stays all
        // white throughout.
        EXPECT_EQ(canvasColours(), std::set {classicWhite}) << c.message.toStdString();
    }
}

TEST_F(GradientTest, AGradientIsAnUndoStepOfItsOwn)
{
    drag(entry(116), entry(121), { 10, 10 }, { 60, 30 });
    EXPECT_EQ(state().document.history.undoName(), QStringLiteral("Gradient"));
    const QImage banded = state().document.canvas.drawnImage().copy();
    click(controls::lineButton);
    clickCanvas(100, 100);
    clickCanvas(120, 100);

    // The first undo removes only the line drawn after the gradient; the second removes the
    // gradient, leaving plain white.
    control<QAction>(QStringLiteral("undoAction"))->trigger();
    EXPECT_EQ(state().document.canvas.drawnImage(), banded);
    control<QAction>(QStringLiteral("undoAction"))->trigger();
    EXPECT_EQ(canvasColours(), std::set<Colour> { classicWhite });
}
