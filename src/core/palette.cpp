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
    m_slots.fill(Slot {});
    for (int index = 0; index < paletteSize; ++index) {
        const auto entry = static_cast<std::size_t>(index);
        m_colours[entry] = plainColour(colours[entry]);
        // Each entry goes in under its colour and repeat, so every entry of a
        // colour held twice has a slot of its own.
        int repeat = 0;
        while (findExact(withRepeat(m_colours[entry], repeat)))
            ++repeat;
        m_repeats[entry] = repeat;
        const Colour ink = withRepeat(m_colours[entry], repeat);
        std::size_t slot = slotFor(ink);
        while (m_slots[slot].index >= 0)
            slot = (slot + 1) % slotCount;
        m_slots[slot] = Slot {ink, index};
    }
}

std::optional<int> Palette::findIndex(Colour colour) const
{
    if (colour < 0)
        return std::nullopt;
    if (const auto index = findExact(colour))
        return index;
    // A picture from before, say, whose repeats no longer match.
    return repeatOf(colour) > 0 ? findExact(plainColour(colour)) : std::nullopt;
}

std::optional<int> Palette::findExact(Colour colour) const
{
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
    return fsPalette.ink(index);
}

const Palette& fsPalette()
{
    static const Palette palette;
    return palette;
}

QList<QRgb> colourTable(const Palette& palette)
{
    QList<QRgb> table;
    table.reserve(paletteSize);
    for (int index = 0; index < paletteSize; ++index)
        table.append(toRgb(palette.colour(index)));
    return table;
}
