/*
 * Checks the progress strip drawn for a count of rows out of 256. The tests cover a dark blue bar
 * that lengthens with the count and white beyond it, black percent text near the middle, and a
 * picture that depends only on the count. They also check that showProgress draws fewer times than
 * it is called while still keeping and drawing the last count.
 */
#include "editor_fixture.h"
#include "core/progress_strip.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// The colours in one pixel column of the strip.
std::set<Colour> columnColours(const Surface& strip, int x)
{
    std::set<Colour> colours;
    // Samples one point per pixel row; the strip's point coordinates run 15 units to a pixel, so
    // pixel column x sits at x * 15.
    for (int y = 0; y < strip.heightPixels(); ++y)
        colours.insert(strip.point(x * 15, y * 15));
    return colours;
}

// Pixel columns that hold text: neither pure blue nor pure white.
std::set<int> textColumns(const Surface& strip)
{
    std::set<int> columns;
    // A column counts as text when any of its pixels is classicBlack.
    for (int x = 0; x < strip.widthPixels(); ++x)
        if (columnColours(strip, x).count(classicBlack))
            columns.insert(x);
    return columns;
}

} // namespace

TEST(ProgressStrip, BarGrowsWithTheRowsAndWhiteFollowsIt)
{
    const struct {
        int rows;
        int lastBlue; // pixel column
    } cases[] = {{1, 1}, {128, 132}, {255, 263}, {256, 264}};
    for (const auto& [rows, lastBlue] : cases) {
        EditorFixture editor;
        Surface& strip = editor.state.view.progressStrip;
        drawProgress(strip, rows);
        EXPECT_EQ(strip.point(0, 0), classicDarkBlue) << rows;
        EXPECT_EQ(strip.point(lastBlue * 15, 0), classicDarkBlue) << rows;
        if (lastBlue + 1 < strip.widthPixels()) {
            EXPECT_EQ(strip.point((lastBlue + 1) * 15, 0), classicWhite) << rows;
        }
    }
}

TEST(ProgressStrip, PercentTextIsDrawnInBlackNearTheMiddle)
{
    for (int rows : {1, 128, 255, 256}) {
        EditorFixture editor;
        Surface& strip = editor.state.view.progressStrip;
        drawProgress(strip, rows);
        const std::set<int> columns = textColumns(strip);
        ASSERT_FALSE(columns.empty()) << rows;
        // Lower bound: (3975 / 2 - 100) / 15 = 1887 / 15 = 125, so the text may start no more than
        // about 100 units left of the strip's middle.
        EXPECT_GE(*columns.begin(), (3975 / 2 - 100) / 15) << rows;
        EXPECT_LT(*columns.rbegin(), 200) << rows;
    }
}

TEST(ProgressStrip, SamePictureForTheSameCountWhateverCameBefore)
{
    EditorFixture fresh;
    drawProgress(fresh.state.view.progressStrip, 128);
    EditorFixture reused;
    drawProgress(reused.state.view.progressStrip, 256);
    // Drawing 256 and then 3 first must leave no trace: the picture for 128 has to match a fresh
    // strip's exactly.
    drawProgress(reused.state.view.progressStrip, 3);
    drawProgress(reused.state.view.progressStrip, 128);
    EXPECT_EQ(fresh.state.view.progressStrip.drawnImage(),
              reused.state.view.progressStrip.drawnImage());
}

TEST(ProgressStrip, LastRowIsAlwaysShownAndQuickUpdatesAreSkipped)
{
    EditorFixture editor;
    int shown = 0;
    editor.state.view.progress.drawn = [&] { ++shown; };
    for (int rows = 1; rows <= 256; ++rows)
        showProgress(editor.state, rows);
    // At least one draw yet fewer than one per call, while the count kept is the last one passed.
    EXPECT_GE(shown, 1);
    EXPECT_LT(shown, 256);
    EXPECT_EQ(editor.state.view.progress.rows, 256);
    EditorFixture expected;
    drawProgress(expected.state.view.progressStrip, 256);
    EXPECT_EQ(editor.state.view.progressStrip.drawnImage(),
              expected.state.view.progressStrip.drawnImage());
}
