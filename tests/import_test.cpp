#include "core/fs_indexed_picture.h"
#include "core/palette_pixels.h"
#include "core/picture_fit.h"
#include "core/picture_intake.h"
#include "files/picture_reading.h"
#include "picture_fixtures.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QRect fullCanvasArea(0, 0, 256, 256);

// Three upright stripes of palette colours, 100 pixels wide each.
QImage threeStripes(const Palette& palette)
{
    QImage picture(300, 100, QImage::Format_RGB32);
    for (int x = 0; x < 300; ++x)
        for (int y = 0; y < 100; ++y)
            picture.setPixel(x, y, toRgb(palette.colour(20 + x / 100)));
    return picture;
}

// A canvas of one palette colour that no picture here uses.
Pixels markedCanvas(const Palette& palette)
{
    QImage canvas(256, 256, QImage::Format_RGB32);
    canvas.fill(toRgb(palette.colour(90)));
    return {canvas, firstRepeats(canvas.size())};
}

// A red logo on see-through white: 40 x 30, its opaque part 20 x 10 at (10, 10).
QImage logoOnClear(const Palette& palette)
{
    QImage logo(40, 30, QImage::Format_ARGB32);
    logo.fill(qRgba(255, 255, 255, 0));
    for (int y = 10; y < 20; ++y)
        for (int x = 10; x < 30; ++x)
            logo.setPixel(x, y, toRgb(palette.colour(5)) | 0xFF000000u);
    return logo;
}

} // namespace

// Where each framing puts a picture, worked out by hand: Inside scales the
// longer side to 256 and the other by the same factor (rounded, at least 1)
// and centres it; Fill takes the centred square of the shorter side;
// Stretch takes all of it onto the whole canvas; OwnSize keeps it at the
// top-left.
TEST(ImportFraming, FourFitsAgainstHandComputedSizes)
{
    const struct {
        QSize size;
        QRect inside;     // on the canvas
        QRect fillSource; // the part of the picture Fill takes
    } cases[] = {
        {{4000, 3000}, {0, 32, 256, 192}, {500, 0, 3000, 3000}},   // a 4:3 photo
        {{80, 60}, {0, 32, 256, 192}, {10, 0, 60, 60}},            // a small logo grows
        {{300, 1000}, {89, 0, 77, 256}, {0, 350, 300, 300}},       // 76.8 wide rounds up
        {{100, 99}, {0, 1, 256, 253}, {0, 0, 99, 99}},             // 253.4 rounds down
        {{1000, 1}, {0, 127, 256, 1}, {499, 0, 1, 1}},             // 0.256 keeps one pixel
        {{256, 256}, fullCanvasArea, fullCanvasArea},
    };
    for (const auto& c : cases) {
        const QRect whole(QPoint(0, 0), c.size);
        const std::string what = std::to_string(c.size.width()) + "x" + std::to_string(c.size.height());
        EXPECT_EQ(framedArea(c.size, Framing::Inside), (FramedArea {whole, c.inside})) << what;
        EXPECT_EQ(framedArea(c.size, Framing::Fill), (FramedArea {c.fillSource, fullCanvasArea})) << what;
        EXPECT_EQ(framedArea(c.size, Framing::Stretch), (FramedArea {whole, fullCanvasArea})) << what;
        EXPECT_EQ(framedArea(c.size, Framing::OwnSize), (FramedArea {whole, whole})) << what;
    }
}

// Replacing, the picture takes exactly the pixels its framing covers, and
// the rest of the canvas stays. The stripes scaled nearest: canvas column x
// takes picture column (2x + 1) * 300 / 512, so the second stripe starts at
// 85 and the third at 171.
TEST(ImportedPicture, ReplacingTakesThePixelsTheFramingCoversAndLeavesTheRest)
{
    const Palette palette;
    const QImage picture = threeStripes(palette);
    const Pixels canvas = markedCanvas(palette);
    const struct {
        Framing framing;
        QRect covered;
        int second, third; // where the second and third stripes start on the canvas
    } cases[] = {
        {Framing::Inside, {0, 85, 256, 85}, 85, 171},
        {Framing::Fill, fullCanvasArea, 0, 256},  // the middle stripe alone
        {Framing::Stretch, fullCanvasArea, 85, 171},
        {Framing::OwnSize, {0, 0, 256, 100}, 100, 200},
    };
    for (const auto& c : cases) {
        const ImportResult result = importedPicture(
            picture, palette, canvas, {c.framing, Fit::Nearest, SnapMethod::Nearest, Placement::ReplaceCanvas}, {});
        ASSERT_EQ(result.canvas.colours.size(), QSize(256, 256));
        EXPECT_TRUE(result.floating.isNull());
        int wrong = 0;
        for (int y = 0; y < 256; ++y) {
            for (int x = 0; x < 256; ++x) {
                const int stripe = x < c.second ? 0 : x < c.third ? 1 : 2;
                const int expected = c.covered.contains(x, y) ? 20 + stripe : 90;
                wrong += result.canvas.colours.pixel(x, y) != toRgb(palette.colour(expected));
            }
        }
        EXPECT_EQ(wrong, 0) << "framing " << static_cast<int>(c.framing);
    }
}

// Floating, the picture keeps its transparency: each pixel opaque or clear,
// the opaque ones where the picture's are, at the place its framing gives,
// and the canvas under it as it was. Smooth scaling averages premultiplied
// colours, so the see-through white around the logo does not pale its
// edges.
TEST(ImportedPicture, FloatingKeepsTheTransparencyAndPlacesItAsFramed)
{
    const Palette palette;
    const QImage logo = logoOnClear(palette);
    const Pixels canvas = markedCanvas(palette);
    const QRgb logoColour = toRgb(palette.colour(5)) | 0xFF000000u;
    const struct {
        Framing framing;
        Fit scaling;
        QSize size;
        QPoint at;
        QRect opaque; // in the floating picture, for nearest scaling
    } cases[] = {
        {Framing::OwnSize, Fit::Nearest, {40, 30}, {7, 9}, {10, 10, 20, 10}},
        // 40 x 30 inside: 256 x 192 at (0, 32); columns 10 to 29 become
        // 64 to 191 and rows 10 to 19 become 64 to 127.
        {Framing::Inside, Fit::Nearest, {256, 192}, {0, 32}, {64, 64, 128, 64}},
        {Framing::Inside, Fit::Smooth, {256, 192}, {0, 32}, {}},
        {Framing::Fill, Fit::Smooth, {256, 256}, {0, 0}, {}},
    };
    for (const auto& c : cases) {
        const std::string what = "framing " + std::to_string(static_cast<int>(c.framing)) + " scaling "
            + std::to_string(static_cast<int>(c.scaling));
        const ImportResult result = importedPicture(
            logo, palette, canvas, {c.framing, c.scaling, SnapMethod::Nearest, Placement::Floating}, {7, 9});
        ASSERT_EQ(result.floating.colours.size(), c.size) << what;
        EXPECT_EQ(result.floating.colours.format(), QImage::Format_ARGB32) << what;
        EXPECT_EQ(result.at, c.at) << what;
        int opaque = 0, wrong = 0;
        for (int y = 0; y < c.size.height(); ++y) {
            for (int x = 0; x < c.size.width(); ++x) {
                const QRgb pixel = result.floating.colours.pixel(x, y);
                opaque += qAlpha(pixel) == 255;
                if (qAlpha(pixel) == 255)
                    wrong += pixel != logoColour;
                else
                    wrong += pixel != 0 || c.opaque.contains(x, y);
                if (!c.opaque.isEmpty())
                    wrong += c.opaque.contains(x, y) != (qAlpha(pixel) == 255);
                const QPoint onCanvas = c.at + QPoint(x, y);
                if (fullCanvasArea.contains(onCanvas))
                    wrong += result.canvas.colours.pixel(onCanvas) != (qAlpha(pixel) == 255 ? logoColour : canvas.colours.pixel(onCanvas));
            }
        }
        EXPECT_EQ(wrong, 0) << what;
        EXPECT_GT(opaque, 0) << what;
    }
}

// A picture in the FS palette at the canvas's size comes in index for index
// whatever the framing, and a picture with no alpha floats whole.
TEST(ImportedPicture, ACanvasSizedPictureIsTheCanvasAndAnOpaqueOneFloatsWhole)
{
    const Palette palette;
    const Pixels canvas = markedCanvas(palette);
    const QImage photo = photoLike(256, 256, 3);
    const QImage snapped = snapToPalette(photo, palette, SnapMethod::Nearest);
    for (const Framing framing : {Framing::Inside, Framing::Fill, Framing::Stretch, Framing::OwnSize}) {
        const ImportResult replaced = importedPicture(
            photo, palette, canvas, {framing, Fit::Smooth, SnapMethod::Nearest, Placement::ReplaceCanvas}, {});
        EXPECT_EQ(replaced.canvas.colours, snapped) << static_cast<int>(framing);
        const ImportResult floated = importedPicture(
            photo, palette, canvas, {framing, Fit::Smooth, SnapMethod::Nearest, Placement::Floating}, {});
        EXPECT_EQ(floated.floating.colours.convertToFormat(QImage::Format_RGB32), snapped) << static_cast<int>(framing);
        EXPECT_EQ(floated.canvas.colours, snapped) << static_cast<int>(framing);
    }
}

// A picture brought back from another editor with a patch of a colour off the
// palette painted on it, dithered: the error spread from the patch must not
// change the pixels around it, which kept the canvas's colour, nor their
// entries (the repeated greys).
TEST(ImportedPicture, DitheringAPatchKeepsEveryPixelAroundItThatKeptItsColour)
{
    const Palette palette;
    Pixels canvas {QImage(256, 256, QImage::Format_RGB32), QImage(256, 256, QImage::Format_Grayscale8)};
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const Colour ink = palette.ink(122 + (x + 2 * y) % 6);
            canvas.colours.setPixel(x, y, toRgb(ink));
            canvas.repeats.scanLine(y)[x] = static_cast<uchar>(repeatOf(ink));
        }
    const QRect patch(100, 100, 10, 10);
    QImage edited = canvas.colours.copy();
    for (int y = patch.top(); y <= patch.bottom(); ++y)
        for (int x = patch.left(); x <= patch.right(); ++x)
            edited.setPixel(x, y, qRgb(0x7F, 0x3F, 0x9F));
    for (const Placement placement : {Placement::ReplaceCanvas, Placement::Floating}) {
        SCOPED_TRACE(placement == Placement::Floating ? "floating" : "replacing");
        const ImportResult result = importedPicture(
            edited, palette, canvas, {Framing::Stretch, Fit::Nearest, SnapMethod::Dither, placement, true}, {});
        int changed = 0;
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                changed += !patch.contains(x, y)
                    && (result.canvas.colours.pixel(x, y) != canvas.colours.pixel(x, y)
                        || result.canvas.repeat(x, y) != canvas.repeat(x, y));
        EXPECT_EQ(changed, 0);
    }
}

// The decoder reports how far it has come and gives up when told; the
// picture read on a thread of its own is the one read here.
TEST(PictureReading, ReportsProgressStopsWhenToldAndReadsInTheBackground)
{
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("photo.png"));
    ASSERT_TRUE(photoLike(600, 400, 5).save(file));
    const PictureRead direct = readPicture(file);
    ASSERT_EQ(direct.error, 0);

    ReadProgress progress;
    const PictureRead reported = readPictureReporting(file, progress);
    EXPECT_EQ(reported.image, direct.image);
    EXPECT_GE(progress.percent.load(), 90) << "the last request comes near the end of the file";

    ReadProgress stopped;
    stopped.stop = true;
    const PictureRead cancelled = readPictureReporting(file, stopped);
    EXPECT_EQ(cancelled.error, ECANCELED);
    EXPECT_TRUE(cancelled.image.isNull());

    BackgroundPictureRead background(file);
    background.wait();
    EXPECT_TRUE(background.finished());
    EXPECT_EQ(background.percent(), 100);
    EXPECT_EQ(background.result().image, direct.image);

    // Given up at once: the thread ends before the reader is gone.
    { const BackgroundPictureRead abandoned(file); }
    BackgroundPictureRead missing(folder.filePath(QStringLiteral("missing.png")));
    missing.wait();
    EXPECT_EQ(missing.result().error, ENOENT);
}

// A picture in FS indices keeps every index, the repeated greys 122 to 127
// included, wherever it lands unscaled, replacing or floating; scaled, its
// colours are snapped like any picture's.
TEST(ImportedPicture, APictureInFsIndicesKeepsItsIndicesWhereItIsNotScaled)
{
    const Palette palette;
    const Pixels canvas = markedCanvas(palette);
    const auto indexed = [](QSize size) {
        QImage indices = fsIndexedImage(size);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                indices.setPixel(x, y, static_cast<uint>(120 + (x + y) % 8)); // 122 to 127 among them
        return indices;
    };
    const QImage whole = indexed(QSize(256, 256));
    const Pixels wholePixels = pixelsOfIndices(whole, palette);
    for (const Framing framing : {Framing::Inside, Framing::Fill, Framing::Stretch, Framing::OwnSize}) {
        const ImportResult replaced = importedPicture(
            whole, palette, canvas, {framing, Fit::Smooth, SnapMethod::Dither, Placement::ReplaceCanvas}, {});
        EXPECT_EQ(replaced.canvas, wholePixels) << static_cast<int>(framing);
        const ImportResult floated = importedPicture(
            whole, palette, canvas, {framing, Fit::Smooth, SnapMethod::Dither, Placement::Floating}, {});
        EXPECT_EQ(floated.floating.repeats, wholePixels.repeats) << static_cast<int>(framing);
        EXPECT_EQ(floated.canvas, wholePixels) << static_cast<int>(framing);
    }

    const QImage logo = indexed(QSize(40, 30));
    const ImportResult own = importedPicture(
        logo, palette, canvas, {Framing::OwnSize, Fit::Smooth, SnapMethod::Nearest, Placement::Floating}, {3, 4});
    EXPECT_EQ(own.floating.repeats, pixelsOfIndices(logo, palette).repeats);
    EXPECT_EQ(own.canvas.copy(QRect(3, 4, 40, 30)), pixelsOfIndices(logo, palette));
    // Replacing the canvas at its own size, it keeps them too, cut where the
    // canvas ends.
    const ImportResult ownReplaced = importedPicture(
        logo, palette, canvas, {Framing::OwnSize, Fit::Smooth, SnapMethod::Dither, Placement::ReplaceCanvas}, {});
    EXPECT_EQ(ownReplaced.canvas.copy(QRect(0, 0, 40, 30)), pixelsOfIndices(logo, palette));
    const QImage large = indexed(QSize(300, 270));
    const ImportResult largeReplaced = importedPicture(
        large, palette, canvas, {Framing::OwnSize, Fit::Smooth, SnapMethod::Nearest, Placement::ReplaceCanvas}, {});
    EXPECT_EQ(largeReplaced.canvas, pixelsOfIndices(large, palette).copy(QRect(0, 0, 256, 256)));
    // Scaled, its colours are all it says (the canvas's entries aside).
    const ImportResult scaled = importedPicture(
        logo, palette, canvas, {Framing::Inside, Fit::Nearest, SnapMethod::Nearest, Placement::Floating, false}, {});
    EXPECT_TRUE(scaled.floating.repeats.isNull());
}
