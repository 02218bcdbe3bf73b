#pragma once

#include "core/texture_codec.h"

#include <QRandomGenerator>
#include <array>

// A texture of random palette indices without the repeated greys (122 to
// 127): each byte is the first entry of its colour, so even a picture made of
// it in colours alone comes back unchanged.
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

// A texture holding every index from 0 to 127, the rest at random.
inline QByteArray everyIndexTexture(quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(textureBytes, Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i < paletteSize ? i : random.bounded(paletteSize));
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
