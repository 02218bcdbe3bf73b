/*
 * Reads a texture, never more than one byte past a texture's size, so a long file is not read
 * whole.
 */
#include "convert/texture_input.h"

#include "convert/convert_texts.h"
#include "core/palette.h"
#include "core/texture_geometry.h"
#include "files/file_access.h"

#include <algorithm>

TextureInput readTextureInput(const QString& path)
{
    // One byte more than a texture holds tells a longer file from a texture.
    const FileBytes file = readFileHead(path, textureBytes + 1);
    if (file.error != 0)
        return {{}, qt_error_string(file.error)};
    if (file.bytes.size() == textureBytes)
        return {file.bytes, {}};
    qint64 length = file.bytes.size();
    // A longer file's true size is asked for separately for the message; if that fails, the
    // message gives textureBytes + 1.
    if (length > textureBytes) {
        if (const FileLength whole = fileLength(path); whole.error == 0)
            length = whole.length;
    }
    return {{}, notATextureText(length)};
}

// Counts the bytes at or above paletteSize.
qint64 sceneryByteCount(const QByteArray& bytes)
{
    return std::count_if(bytes.cbegin(), bytes.cend(),
                         [](char byte) { return static_cast<unsigned char>(byte) >= paletteSize; });
}
