#include "core/lab_colour.h"
#include "core/nearest_search.h"
#include "core/palette_snap.h"
#include "core/uniform_cells.h"
#include "picture_fixtures.h"

#include <QRandomGenerator>
#include <thread>
#include <gtest/gtest.h>

namespace {

// The rule snapping must follow, by the plainest search: the least Lab
// distance over all 128 entries, the lowest index among equals.
class BruteForceNearest {
public:
    explicit BruteForceNearest(const Palette& palette)
    {
        for (int index = 0; index < paletteSize; ++index)
            m_labs[static_cast<std::size_t>(index)] = labOf(palette.colour(index));
    }

    int operator()(Colour colour) const
    {
        const Lab target = labOf(colour);
        std::size_t best = 0;
        for (std::size_t index = 1; index < m_labs.size(); ++index) {
            if (labDistanceSquared(target, m_labs[index]) < labDistanceSquared(target, m_labs[best]))
                best = index;
        }
        return static_cast<int>(best);
    }

private:
    std::array<Lab, paletteSize> m_labs;
};

QImage randomColours(quint32 seed)
{
    QRandomGenerator random(seed);
    QImage picture(256, 256, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, 0xFF000000u | random.bounded(0x1000000u));
    }
    return picture;
}

// Every colour whose channels are each 8k - 1 or 8k: the colours on either
// side of each step of 8 in every channel, where a shortcut by ranges of
// colours would go wrong first.
QImage coloursAtStepsOfEight()
{
    QList<int> levels;
    for (int step = 0; step < 32; ++step)
        levels << std::max(8 * step - 1, 0) << 8 * step;
    levels << 255;
    QImage picture(static_cast<int>(levels.size() * levels.size()), static_cast<int>(levels.size()),
                   QImage::Format_RGB32);
    for (int r = 0; r < levels.size(); ++r) {
        for (int g = 0; g < levels.size(); ++g) {
            for (int b = 0; b < levels.size(); ++b)
                picture.setPixel(static_cast<int>(r * levels.size() + g), b, qRgb(levels[r], levels[g], levels[b]));
        }
    }
    return picture;
}

QImage allPaletteColours(const Palette& palette)
{
    QImage picture(16, 8, QImage::Format_RGB32);
    for (int index = 0; index < paletteSize; ++index)
        picture.setPixel(index % 16, index / 16, toRgb(palette.colour(index)));
    return picture;
}

bool onlyPaletteColours(const QImage& picture, const Palette& palette)
{
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (!palette.findIndex(fromRgb(picture.pixel(x, y))))
                return false;
        }
    }
    return true;
}

// The mean Lab distance between the source and the snapped picture, each
// averaged over blocks of 4 x 4 pixels first: what the eye sees of a
// dithered area is its average colour.
double meanBlockError(const QImage& source, const QImage& snapped)
{
    constexpr int block = 4;
    double total = 0;
    int blocks = 0;
    for (int top = 0; top + block <= source.height(); top += block) {
        for (int left = 0; left + block <= source.width(); left += block) {
            double sums[2][3] = {};
            for (int y = top; y < top + block; ++y) {
                for (int x = left; x < left + block; ++x) {
                    const QRgb pixels[2] = {source.pixel(x, y), snapped.pixel(x, y)};
                    for (int i = 0; i < 2; ++i) {
                        sums[i][0] += qRed(pixels[i]);
                        sums[i][1] += qGreen(pixels[i]);
                        sums[i][2] += qBlue(pixels[i]);
                    }
                }
            }
            const auto mean = [&](int i) {
                const auto level = [&](int c) { return static_cast<int>(sums[i][c] / (block * block) + 0.5); };
                return labOf(level(0) << 16 | level(1) << 8 | level(2));
            };
            total += std::sqrt(static_cast<double>(labDistanceSquared(mean(0), mean(1)))) / 100;
            ++blocks;
        }
    }
    return total / blocks;
}

} // namespace

TEST(PaletteSnap, LabValuesAreThoseOfSrgbUnderD65)
{
    // Published values, in hundredths of a unit.
    const struct {
        Colour colour;
        Lab lab;
    } cases[] = {
        {0x000000, {0, 0, 0}},
        {0xFFFFFF, {10000, 0, 0}},
        {0xFF0000, {5324, 8009, 6720}},
        {0x00FF00, {8773, -8618, 8318}},
        {0x0000FF, {3230, 7919, -10786}},
        {0x808080, {5359, 0, 0}},
    };
    for (const auto& [colour, lab] : cases) {
        const Lab measured = labOf(colour);
        EXPECT_NEAR(measured.l, lab.l, 1) << std::hex << colour;
        EXPECT_NEAR(measured.a, lab.a, 1) << std::hex << colour;
        EXPECT_NEAR(measured.b, lab.b, 1) << std::hex << colour;
    }
}

TEST(PaletteSnap, NearestIsTheBruteForceChoiceForEveryPixel)
{
    const Palette palette;
    const BruteForceNearest bruteForceNearest(palette);
    for (const QImage& picture : {randomColours(1), randomColours(2), coloursAtStepsOfEight(), photoLike(256, 256)}) {
        const QImage indices = snapToPaletteIndices(picture, palette, SnapMethod::Nearest);
        const QImage colours = snapToPalette(picture, palette, SnapMethod::Nearest);
        ASSERT_EQ(indices.format(), QImage::Format_Indexed8);
        ASSERT_EQ(indices.size(), picture.size());
        ASSERT_EQ(colours.format(), QImage::Format_RGB32);
        int wrong = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const Colour colour = fromRgb(picture.pixel(x, y));
                const int expected = bruteForceNearest(colour);
                if (indices.pixelIndex(x, y) != expected || fromRgb(colours.pixel(x, y)) != palette.colour(expected)) {
                    if (++wrong <= 5)
                        ADD_FAILURE() << std::hex << colour << " gave index " << std::dec << indices.pixelIndex(x, y)
                                      << " instead of " << expected;
                }
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(PaletteSnap, PaletteColoursComeThroughUnchangedByEitherMethod)
{
    const Palette palette;
    const QImage picture = allPaletteColours(palette);
    for (const SnapMethod method : {SnapMethod::Nearest, SnapMethod::Dither}) {
        EXPECT_EQ(snapToPalette(picture, palette, method), picture);
        const QImage indices = snapToPaletteIndices(picture, palette, method);
        ASSERT_EQ(indices.colorCount(), paletteSize);
        for (int index = 0; index < paletteSize; ++index) {
            EXPECT_EQ(indices.color(index), toRgb(palette.colour(index)));
            // The six repeated greys take their lower index, as a save does.
            EXPECT_EQ(indices.pixelIndex(index % 16, index / 16), *palette.findIndex(palette.colour(index)));
        }
    }
}

TEST(PaletteSnap, DitherGivesOnlyPaletteColoursAndATruerAverageOnAGradient)
{
    const Palette palette;
    EXPECT_TRUE(onlyPaletteColours(snapToPalette(randomColours(3), palette, SnapMethod::Dither), palette));
    EXPECT_TRUE(onlyPaletteColours(snapToPalette(photoLike(256, 256), palette, SnapMethod::Dither), palette));

    // Colours between the palette's: sky blue to sand, across and down.
    QImage gradient(256, 256, QImage::Format_RGB32);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x)
            gradient.setPixel(x, y, qRgb(90 + x / 2, 140 + y / 4, 220 - x / 2));
    }
    const QImage dithered = snapToPalette(gradient, palette, SnapMethod::Dither);
    const QImage nearest = snapToPalette(gradient, palette, SnapMethod::Nearest);
    EXPECT_TRUE(onlyPaletteColours(dithered, palette));
    const double ditheredError = meanBlockError(gradient, dithered);
    const double nearestError = meanBlockError(gradient, nearest);
    EXPECT_LT(ditheredError, nearestError * 0.75) << ditheredError << " against " << nearestError;
}

TEST(PaletteSnap, AnyPictureIsMadeDefinedFirstAndNullGivesNull)
{
    const Palette palette;
    EXPECT_TRUE(snapToPalette(QImage(), palette, SnapMethod::Nearest).isNull());
    EXPECT_TRUE(snapToPaletteIndices(QImage(), palette, SnapMethod::Dither).isNull());
    // A fully transparent picture is white; an indexed one with a short
    // table is read by its own rule, never past the table.
    QImage clear(4, 4, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    EXPECT_EQ(snapToPaletteIndices(clear, palette, SnapMethod::Dither).pixelIndex(3, 3), whiteIndex);
    QImage shortTable(4, 4, QImage::Format_Indexed8);
    shortTable.setColorTable({qRgb(255, 255, 255)});
    shortTable.fill(200);
    EXPECT_EQ(snapToPaletteIndices(shortTable, palette, SnapMethod::Nearest).pixelIndex(0, 0), 0);
}

// The FS palette's answers mostly come from the table the build makes; a
// cell it calls uniform must hold only colours whose nearest entry is the
// one it names. Every 61st cell, all eight colours, against the plain search.
TEST(PaletteSnap, TheBuiltTableOfCellsAgreesWithThePlainSearch)
{
    const Palette palette;
    const BruteForceNearest bruteForceNearest(palette);
    const std::uint8_t* cells = fsUniformCells();
    int uniform = 0;
    int wrong = 0;
    for (int cell = 0; cell < uniformCellCount; cell += 61) {
        const std::uint8_t entry = cells[cell];
        if (entry == mixedCell)
            continue;
        ++uniform;
        const Colour first = firstColourOfCell(cell);
        for (Colour step = 0; step < 8; ++step) {
            const Colour colour = first + ((step & 4) << 14 | (step & 2) << 7 | (step & 1));
            if (bruteForceNearest(colour) != entry && ++wrong <= 5)
                ADD_FAILURE() << std::hex << colour << " is nearest " << std::dec << bruteForceNearest(colour)
                              << ", not " << int(entry);
        }
    }
    EXPECT_EQ(wrong, 0);
    // Most cells are uniform, or the table would not be worth its 2 MB.
    EXPECT_GT(uniform, uniformCellCount / 61 * 8 / 10);
}

namespace {

// The search makes a cube's list the first time a colour falls in it; threads
// that meet in the same fresh cubes must all get the brute-force answer.
TEST(NearestSearchLists, ThreadsMakingTheSameListsAllGetTheRightAnswer)
{
    const NearestSearch search(fsPaletteTable());
    const BruteForceNearest bruteForceNearest {Palette()};
    std::array<int, 4> wrong {};
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < wrong.size(); ++t) {
        threads.emplace_back([&, t] {
            QRandomGenerator random(7); // the same colours in the same order on every thread
            for (int i = 0; i < 4000; ++i) {
                const Colour colour = random.bounded(1 << 24);
                wrong[t] += search.nearest(colour) != bruteForceNearest(colour);
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong, (std::array<int, 4> {}));
}

} // namespace
