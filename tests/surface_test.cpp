/*
 * Checks the Surface drawing calls by painting on a new surface in each test and reading the
 * result back through point(), which the two helpers sweep over every pixel. A new surface reads
 * as classicWhite everywhere until something is drawn on it. Drawing and point() take coordinates
 * in the surface's units, which are pixels unless a scale is passed, while widthPixels() and
 * heightPixels() give the pixel grid. Later tests cover text that keeps to the pen colour and
 * matches its stamp picture, background pictures, and the change counter and changed area that
 * undo relies on.
 */
#include "core/surface.h"
#include "core/text_stamp.h"
#include "test_colours.h"

#include <QApplication>
#include <QFontDatabase>
#include <gtest/gtest.h>
#include <set>

namespace {

// Collects the distinct colours over the whole pixel grid, so a test can assert that no blended or
// stray colour appears.
std::set<Colour> coloursOf(const Surface& surface)
{
    std::set<Colour> colours;
    for (int y = 0; y < surface.heightPixels(); ++y)
        for (int x = 0; x < surface.widthPixels(); ++x)
            colours.insert(surface.point(x, y));
    return colours;
}

// Counts pixels of exactly one colour; the sweep uses pixel bounds, which equal units on an
// unscaled surface.
int countOf(const Surface& surface, Colour colour)
{
    int count = 0;
    for (int y = 0; y < surface.heightPixels(); ++y)
        for (int x = 0; x < surface.widthPixels(); ++x)
            count += surface.point(x, y) == colour;
    return count;
}

} // namespace

TEST(Surface, PointReadsWhatWasSetAndNothingOutside)
{
    Surface canvas(256, 256);
    canvas.setPixel(3, 4, 0x123456);
    EXPECT_EQ(canvas.point(3, 4), 0x123456);
    EXPECT_EQ(canvas.point(0, 0), classicWhite);
    // One step past each edge, in each direction, reads noColour.
    for (auto [x, y] : {std::pair {-1, 0}, {0, -1}, {256, 0}, {0, 256}})
        EXPECT_EQ(canvas.point(x, y), noColour);
    canvas.setPixel(-1, 300, red); // ignored, not a crash
    EXPECT_EQ(countOf(canvas, red), 0);
}

TEST(Surface, LinesIncludeBothEnds)
{
    Surface canvas(64, 64);
    canvas.line(10, 10, 20, 30, red);
    EXPECT_EQ(canvas.point(10, 10), red);
    EXPECT_EQ(canvas.point(20, 30), red);
    // From (10,10) to (20,30) the longer run is 20 rows, so one pixel per row with both ends
    // included gives 21.
    EXPECT_EQ(countOf(canvas, red), 21);
    // A zero-length line still paints its single point.
    canvas.line(5, 5, 5, 5, 0x00FF00);
    EXPECT_EQ(canvas.point(5, 5), 0x00FF00);
}

TEST(Surface, BoxesRunFromCornerToCornerInclusive)
{
    Surface canvas(64, 64);
    // Corners given high to low still make the square from (10,10) to (20,20): 11 pixels a side,
    // so 4 × 11 − 4 = 40 on the outline, and (15,15) inside stays white.
    canvas.box(20, 20, 10, 10, red);
    EXPECT_EQ(countOf(canvas, red), 40);
    EXPECT_EQ(canvas.point(15, 15), classicWhite);
    canvas.filledBox(30, 30, 40, 35, 0x00FF00);
    // Inclusive on both ends: x 30 to 40 is 11 columns and y 30 to 35 is 6 rows.
    EXPECT_EQ(countOf(canvas, 0x00FF00), 11 * 6);
}

TEST(Surface, FilledAreasInScaledUnitsMeetWithoutGaps)
{
    // At 15/64 units per pixel one unit is 64/15 ≈ 4.27 pixels, so cell edges fall between pixels;
    // 38 one-unit cells span about 162 pixels, past the 161 shown, and alternating red and blue
    // makes any gap show white.
    Surface zoom(161, 161, 15.0 / 64.0);
    for (int cell = 0; cell < 38; ++cell)
        zoom.fillArea(cell, 0, cell + 1, 1, cell % 2 ? red : 0x0000FF);
    // Every pixel of the first row up to the visible end belongs to a cell.
    for (int x = 0; x < 161; ++x)
        EXPECT_NE(zoom.point(x * 15.0 / 64.0, 0), classicWhite) << x;
    // One unit is 4.27 pixels, which rounds to 4; 15 units are exactly 64 pixels.
    EXPECT_EQ(zoom.toPixel(1), 4);
    EXPECT_EQ(zoom.toPixel(15), 64);
}

TEST(Surface, CirclesAreOutlinesUnlessFilled)
{
    Surface canvas(100, 100);
    // Radius 5 about (50,50): the outline passes through (55,50) and (50,45), leaves the centre
    // white, and stops before (56,50).
    canvas.circle(50, 50, 5, red);
    EXPECT_EQ(canvas.point(55, 50), red);
    EXPECT_EQ(canvas.point(50, 45), red);
    EXPECT_EQ(canvas.point(50, 50), classicWhite);
    EXPECT_EQ(canvas.point(56, 50), classicWhite);

    // Radius 6: (24,23) lies 4 across and 3 down, 25 < 36 squared, so it is inside; (26,20) is on
    // the rim and (27,20) one past it. Both colours are red, so only red and white may remain.
    canvas.filledCircle(20, 20, 6, red, red);
    EXPECT_EQ(canvas.point(20, 20), red);
    EXPECT_EQ(canvas.point(24, 23), red);
    EXPECT_EQ(canvas.point(26, 20), red);
    EXPECT_EQ(canvas.point(27, 20), classicWhite);
    EXPECT_EQ(coloursOf(canvas), (std::set {red, classicWhite}));
}

// Every pixel a text inks takes exactly the pen's colour, and no other pixel
// changes: also where a letter comes from a colour font (an emoji, which Qt
// draws in its own colours and smoothed, whatever the pen). The stamp's
// picture, which the preview shows, holds exactly the pixels inked.
TEST(Surface, TextHoldsOnlyThePenColour)
{
    // Without any fonts, or without the colour font, the emoji case could not exercise colour-font
    // letters, so the test stops here.
    ASSERT_FALSE(QFontDatabase::families().isEmpty()) << "no fonts installed";
    ASSERT_TRUE(QFontDatabase::families().contains(QStringLiteral("Noto Color Emoji")))
        << "no colour font: scripts/build installs fonts-noto-color-emoji for the tests";
    QFont font;
    font.setPointSize(20);
    font.setBold(true);
    int plainLetters = 0;
    // "AB" runs first and stores its inked count in plainLetters; the emoji string must then ink
    // more than 50 further pixels, all of them red.
    for (const QString& text : {QStringLiteral("AB"), QStringLiteral("A\U0001F6E9B")}) {
        SCOPED_TRACE(text.toStdString());
        Surface canvas(256, 256);
        canvas.text(text, 30, 40, font, red);
        EXPECT_EQ(coloursOf(canvas), (std::set {red, classicWhite}));
        const int inked = countOf(canvas, red);
        EXPECT_GT(inked, plainLetters + 50) << "the emoji inks no pixel";
        plainLetters = inked;
        // Nothing above or left of the given corner.
        for (int x = 0; x < 256; ++x)
            for (int y = 0; y < 40; ++y)
                ASSERT_EQ(canvas.point(x, y), classicWhite);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 30; ++x)
                ASSERT_EQ(canvas.point(x, y), classicWhite);

        // The stamp picture is limited to the canvas room right of and below (30,40), and it
        // carries a margin, so its top-left corner lies margin pixels up and left of the text
        // position.
        const TextStampPicture stamp = textStampPicture(text, font, red, QSize(256 - 30, 256 - 40));
        const QPoint corner = QPoint(30, 40) - QPoint(stamp.margin, stamp.margin);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) {
                const QPoint at = QPoint(x, y) - corner;
                const bool previewed = stamp.image.rect().contains(at) && qAlpha(stamp.image.pixel(at)) != 0;
                // A canvas pixel is red exactly where the stamp picture has a non-transparent
                // pixel, and nowhere else.
                ASSERT_EQ(previewed, canvas.point(x, y) == red) << x << ", " << y;
            }
    }
}

TEST(Surface, ClearShowsTheBackgroundPictureAgain)
{
    Surface canvas(256, 256);
    QImage picture(100, 50, QImage::Format_RGB32);
    picture.fill(toRgb(0x00FF00));
    canvas.setBackground(picture);
    canvas.setPixel(10, 10, red);
    canvas.setPixel(200, 200, red);
    // After clear the 100×50 picture shows again at the top left: (99,49) is its last pixel, while
    // (100,49) and (200,200) fall outside it and show white.
    canvas.clear();
    EXPECT_EQ(canvas.point(10, 10), 0x00FF00);
    EXPECT_EQ(canvas.point(99, 49), 0x00FF00);
    EXPECT_EQ(canvas.point(100, 49), classicWhite);
    EXPECT_EQ(canvas.point(200, 200), classicWhite);
    // clear keeps the background picture itself.
    EXPECT_EQ(canvas.background().size(), QSize(100, 50));
}

TEST(Surface, TransparentPicturesAreLaidOnTheBackColour)
{
    Surface canvas(16, 16);
    QImage picture(8, 8, QImage::Format_ARGB32);
    // Transparent areas show the back colour, classicWhite here, while the one opaque pixel keeps
    // its red.
    picture.fill(Qt::transparent);
    picture.setPixel(1, 1, qRgba(255, 0, 0, 255));
    canvas.setBackground(picture);
    EXPECT_EQ(canvas.point(0, 0), classicWhite);
    EXPECT_EQ(canvas.point(1, 1), red);
}

TEST(Surface, TwipScaleConvertsToPixels)
{
    // 57 pixels at 15 units each give a width of 855 units; the box from 225 to 615 covers pixels
    // 15 to 41, so 210 (pixel 14) and 630 (pixel 42) stay white.
    Surface swatch(57, 57, 15);
    swatch.filledBox(225, 225, 855 - 240, 855 - 240, red);
    EXPECT_EQ(swatch.point(225, 225), red);
    EXPECT_EQ(swatch.point(210, 225), classicWhite);
    EXPECT_EQ(swatch.point(615, 615), red);
    EXPECT_EQ(swatch.point(630, 615), classicWhite);
    EXPECT_DOUBLE_EQ(swatch.width(), 855);
}

TEST(Surface, CountsEveryChangeAndWhereItWas)
{
    Surface canvas(100, 100);
    const quint64 start = canvas.changeCount();
    // Reading a pixel and writing off the surface both leave the counter and the area untouched.
    canvas.point(5, 5);
    canvas.setPixel(-3, 5, red); // off the surface: nothing changes
    EXPECT_EQ(canvas.changeCount(), start);
    EXPECT_TRUE(canvas.changedArea().isEmpty());

    canvas.setPixel(5, 6, red);
    canvas.line(10, 10, 20, 12, red);
    EXPECT_GT(canvas.changeCount(), start);
    // The area is the bounding rectangle of every change: the point (5,6) joined with the line's
    // extent from (10,10) to (20,12).
    EXPECT_EQ(canvas.changedArea(), QRect(QPoint(5, 6), QPoint(20, 12)));

    // Resetting empties the area, so the circle is measured alone: radius 3 about (50,50) gives 47
    // to 53.
    canvas.resetChangedArea();
    const quint64 before = canvas.changeCount();
    canvas.filledCircle(50, 50, 3, red, red);
    EXPECT_GT(canvas.changeCount(), before);
    EXPECT_EQ(canvas.changedArea(), QRect(QPoint(47, 47), QPoint(53, 53)));
}

// Letters reach outside the box the text is laid out in (a J's hook left of
// its position, a slanted letter's top past the end): every pixel a text
// writes lies in the area noted, or undo would leave it behind.
TEST(Surface, TextNotesEveryPixelItWrites)
{
    QFont slanted(QStringLiteral("DejaVu Serif"), 14);
    slanted.setItalic(true);
    slanted.setUnderline(true);
    for (const QFont& font : {QFont(), slanted}) {
        for (const QString& text : {QStringLiteral("J"), QStringLiteral("JJJJ"), QStringLiteral("fjy")}) {
            SCOPED_TRACE(font.toString().toStdString() + " " + text.toStdString());
            Surface canvas(100, 60);
            // Taken as a separate copy, so the comparison below sees the surface as it was before
            // the text.
            const QImage blank = canvas.drawnImage().copy();
            // Reset after the copy, so the area checked holds only what text() notes.
            canvas.resetChangedArea();
            canvas.text(text, 20, 4, font, red);
            const QImage& drawn = canvas.drawnImage();
            for (int y = 0; y < drawn.height(); ++y)
                for (int x = 0; x < drawn.width(); ++x)
                    if (drawn.pixel(x, y) != blank.pixel(x, y)) {
                        // Any changed pixel outside the noted area fails the test at once.
                        ASSERT_TRUE(canvas.changedArea().contains(x, y)) << x << ", " << y;
                    }
        }
    }
}
