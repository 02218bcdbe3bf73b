#include "core/palette.h"

const std::array<Colour, paletteSize>& fsPaletteTable()
{
    static constexpr std::array<Colour, paletteSize> table = {
        0x000000, 0x080808, 0x101010, 0x181818, 0x202020, 0x282828, 0x303030, 0x383838,
        0x414141, 0x494949, 0x515151, 0x595959, 0x616161, 0x696969, 0x717171, 0x797979,
        0x828282, 0x8A8A8A, 0x929292, 0x9A9A9A, 0xA2A2A2, 0xAAAAAA, 0xB2B2B2, 0xBABABA,
        0xC3C3C3, 0xCBCBCB, 0xD3D3D3, 0xDBDBDB, 0xE3E3E3, 0xEBEBEB, 0xF7F7F7, 0xFFFFFF,
        0x150505, 0x2A0A0A, 0x3F0F0F, 0x541414, 0x691919, 0x7E1E1E, 0x932323, 0xA82828,
        0xBD2D2D, 0xD23232, 0xE73737, 0xFC3C3C, 0x051505, 0x0A2A0A, 0x0F3F0F, 0x145414,
        0x196919, 0x1E7E1E, 0x239323, 0x28A828, 0x2DBD2D, 0x32D232, 0x37E737, 0x3CFC3C,
        0x000717, 0x000F28, 0x00173A, 0x002854, 0x004068, 0x00477A, 0x00578F, 0x00639C,
        0x0070B3, 0x0080C7, 0x008FD7, 0x0099E6, 0x1C0E00, 0x381C00, 0x542A00, 0x703800,
        0x8C4600, 0xA85400, 0xC46200, 0xE07000, 0xFC7E00, 0x1C1C00, 0x383800, 0x545400,
        0x707000, 0x8C8C00, 0xA8A800, 0xC4C400, 0xE0E000, 0xFCFC00, 0x191510, 0x322A20,
        0x4B3F30, 0x645440, 0x7D6950, 0x967E60, 0xAF9370, 0xC8A880, 0xE1BD90, 0x1C0B07,
        0x38160E, 0x542115, 0x702C1C, 0x8C3723, 0xA8422A, 0xC44D31, 0xE05838, 0xFC633F,
        0x111609, 0x222C12, 0x33421B, 0x445824, 0x556E2D, 0x668436, 0x779A3F, 0x88B048,
        0x99C651, 0x003A68, 0x005770, 0x2B7080, 0xFF0000, 0x40FF40, 0x0000C0, 0x006969,
        0xFF8000, 0xFFFF00, 0x515151, 0x797979, 0x929292, 0xAAAAAA, 0xC3C3C3, 0xE3E3E3,
    };
    return table;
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
