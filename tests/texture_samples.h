#pragma once

#include "core/texture_codec.h"

#include <QRandomGenerator>
#include <array>

// A texture of random palette indices, with the duplicated greys under their
// lower index, as a save writes them: it survives a load and a save unchanged.
inline QByteArray randomPaletteTexture(quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(textureBytes, Qt::Uninitialized);
    for (char& byte : bytes) {
        int index = static_cast<int>(random.bounded(paletteSize));
        if (index >= 122)
            index = std::array {10, 15, 18, 21, 24, 28}[static_cast<std::size_t>(index - 122)];
        byte = static_cast<char>(index);
    }
    return bytes;
}

// A texture of random bytes, scenery bytes (128 to 255) among them.
inline QByteArray randomByteTexture(quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(textureBytes, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = static_cast<char>(random.bounded(256));
    return bytes;
}
