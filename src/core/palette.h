#pragma once

#include "core/colour.h"
#include "core/palette_colours.h"

#include <QImage>
#include <array>
#include <optional>

// Stands in for every colour a texture cannot keep: scenery bytes on reading,
// colours outside the palette on saving.
inline constexpr int whiteIndex = 31;

// The 128 colours of the FS aircraft palette, with a colour-to-index lookup
// built once. Matching is exact; the six greys that occur twice resolve to
// their first index unless the colour names its repeat (see Colour).
class Palette {
public:
    Palette();

    // The colour as it is shown.
    Colour colour(int index) const { return m_colours[static_cast<std::size_t>(index)]; }
    // Every entry's colour as it is shown, in index order.
    const PaletteColours& colours() const { return m_colours; }
    // The colour as painting with this entry writes it: its repeat says which
    // of the entries of a colour the palette holds twice it is.
    Colour ink(int index) const { return withRepeat(colour(index), m_repeats[static_cast<std::size_t>(index)]); }
    // A repeat the palette does not hold falls back to the colour's first entry.
    std::optional<int> findIndex(Colour colour) const;

    // Replaces every entry and rebuilds the lookup.
    void assign(const std::array<Colour, paletteSize>& colours);

private:
    static constexpr int slotCount = 512;
    struct Slot {
        Colour colour = noColour;
        int index = -1;
    };
    static std::size_t slotFor(Colour colour);

    std::optional<int> findExact(Colour colour) const;

    PaletteColours m_colours {};
    std::array<int, paletteSize> m_repeats {};
    std::array<Slot, slotCount> m_slots {};
};

// The FS palette, built once for the whole program: for the code that works
// without an editor state (the file formats, the converter).
const Palette& fsPalette();

// The palette's colours in index order, as an indexed picture's colour table.
QList<QRgb> colourTable(const Palette& palette);

// The table the strip image is made from.
const std::array<Colour, paletteSize>& fsPaletteTable();

// The 128 x 4 strip: row 1 holds entry i at column i, the other rows are white.
QImage paletteStripImage();

// Fills the palette from column i of row 1 of the strip.
void loadPalette(Palette& fsPalette, const QImage& strip);

std::optional<int> findPaletteIndex(const Palette& fsPalette, Colour colour);
// The entry's ink: what painting with it writes.
Colour paletteColour(const Palette& fsPalette, int index);
