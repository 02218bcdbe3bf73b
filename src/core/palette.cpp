#include "core/palette.h"

#include "core/fs_palette_colours.h"

// The palette's numbers live where the code without Qt reaches them too.
static_assert(paletteSize == fsPaletteSize && whiteIndex == fsWhiteIndex);

const std::array<Colour, paletteSize>& fsPaletteTable()
{
    return fsPaletteColours;
}

Palette::Palette()
{
    assign(fsPaletteTable());
}

std::size_t Palette::slotFor(Colour colour)
{
    // Palette colours differ mostly in their high bits per channel; a
    // multiplicative hash spreads them over the table well enough.
    return (static_cast<std::uint32_t>(colour) * 2654435761u >> 16) % slotCount;
}

void Palette::assign(const std::array<Colour, paletteSize>& colours)
{
    m_colours = colours;
    m_slots.fill(Slot {});
    for (int index = 0; index < paletteSize; ++index) {
        const Colour colour = m_colours[static_cast<std::size_t>(index)];
        std::size_t slot = slotFor(colour);
        while (m_slots[slot].index >= 0 && m_slots[slot].colour != colour)
            slot = (slot + 1) % slotCount;
        if (m_slots[slot].index < 0)
            m_slots[slot] = Slot {colour, index}; // a later duplicate keeps the lower index
    }
}

std::optional<int> Palette::findIndex(Colour colour) const
{
    if (colour < 0)
        return std::nullopt;
    for (std::size_t slot = slotFor(colour);; slot = (slot + 1) % slotCount) {
        const Slot& entry = m_slots[slot];
        if (entry.index < 0)
            return std::nullopt;
        if (entry.colour == colour)
            return entry.index;
    }
}

QImage paletteStripImage()
{
    QImage strip(paletteSize, 4, QImage::Format_RGB32);
    strip.fill(Qt::white);
    for (int index = 0; index < paletteSize; ++index)
        strip.setPixel(index, 1, toRgb(fsPaletteTable()[static_cast<std::size_t>(index)]));
    return strip;
}

void loadPalette(Palette& fsPalette, const QImage& strip)
{
    std::array<Colour, paletteSize> colours {};
    for (int index = 0; index < paletteSize; ++index)
        colours[static_cast<std::size_t>(index)] = fromRgb(strip.pixel(index, 1));
    fsPalette.assign(colours);
}

std::optional<int> findPaletteIndex(const Palette& fsPalette, Colour colour)
{
    return fsPalette.findIndex(colour);
}

Colour paletteColour(const Palette& fsPalette, int index)
{
    return fsPalette.colour(index);
}

const Palette& fsPalette()
{
    static const Palette palette;
    return palette;
}
