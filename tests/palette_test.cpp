/*
 * Checks the palette against its fixed table in several ways. The strip picture must round-trip
 * through loadPalette, and chosen entries must hold known colours. Index lookup must return an
 * entry only for an exact match, and must agree with a plain scan for table colours, one-bit
 * neighbours of each and random colours.
 */
#include "core/palette.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

// The rule the lookup must follow: the first exactly equal entry.
std::optional<int> scanForIndex(const Palette& palette, Colour colour)
{
    for (int index = 0; index < paletteSize; ++index)
        if (palette.colour(index) == colour)
            return index;
    return std::nullopt;
}

} // namespace

TEST(Palette, StripHoldsTheTableInRowOneAndWhiteElsewhere)
{
    const QImage strip = paletteStripImage();
    ASSERT_EQ(strip.size(), QSize(128, 4));
    for (int x = 0; x < 128; ++x) {
        EXPECT_EQ(fromRgb(strip.pixel(x, 1)), fsPaletteTable()[static_cast<std::size_t>(x)]);
        for (int y : {0, 2, 3})
            EXPECT_EQ(fromRgb(strip.pixel(x, y)), classicWhite);
    }
    Palette loaded;
    // Emptied first so every entry checked below must come from the strip, not from the table a
    // default palette already holds.
    loaded.assign({});
    loadPalette(loaded, strip);
    for (int index = 0; index < paletteSize; ++index)
        EXPECT_EQ(loaded.colour(index), fsPaletteTable()[static_cast<std::size_t>(index)]);
}

TEST(Palette, SpotEntriesOfTheTable)
{
    const Palette palette;
    EXPECT_EQ(palette.colour(0), 0x000000);
    EXPECT_EQ(palette.colour(5), 0x282828);
    EXPECT_EQ(palette.colour(whiteIndex), 0xFFFFFF);
    EXPECT_EQ(palette.colour(116), 0xFF0000);
    EXPECT_EQ(palette.colour(119), 0x006969);
    EXPECT_EQ(palette.colour(127), 0xE3E3E3);
}

TEST(Palette, MatchingIsExactAndPrefersTheLowestIndex)
{
    const Palette palette;
    const struct {
        Colour colour;
        // A missing index means no entry equals the colour; 0x282829 and 0xFE0000 sit one step
        // from entries 5 and 116, so they prove there is no tolerance.
        std::optional<int> index;
    } cases[] = {
        {0xFFFFFF, 31}, {0x000000, 0}, {0x515151, 10}, {0x797979, 15}, {0x929292, 18},
        {0xAAAAAA, 21}, {0xC3C3C3, 24}, {0xE3E3E3, 28}, {0xFF0000, 116}, {0xFFFF00, 121},
        {0x0F0F0F, std::nullopt}, {0x282829, std::nullopt}, {0x292828, std::nullopt},
        {0xFE0000, std::nullopt}, {noColour, std::nullopt},
    };
    for (const auto& [colour, index] : cases)
        EXPECT_EQ(findPaletteIndex(palette, colour), index) << std::hex << colour;
}

TEST(Palette, LookupAgreesWithALinearScan)
{
    const Palette palette;
    auto agree = [&](Colour colour) {
        EXPECT_EQ(palette.findIndex(colour), scanForIndex(palette, colour)) << std::hex << colour;
    };
    for (int index = 0; index < paletteSize; ++index) {
        const Colour colour = palette.colour(index);
        agree(colour);
        // Flipping the lowest and highest bit of each channel gives near-misses beside every
        // entry.
        for (int shift : {0, 8, 16}) {
            agree(colour ^ (1 << shift));
            agree(colour ^ (0x80 << shift));
        }
    }
    // The fixed seed makes the 100000 colours repeat on each run, drawn from the whole 24-bit
    // range.
    QRandomGenerator random(7);
    for (int i = 0; i < 100000; ++i)
        agree(static_cast<Colour>(random.bounded(0x1000000)));
}
