#include "convert/base_texture.h"

#include "convert/convert_texts.h"
#include "convert/texture_input.h"
#include "core/palette.h"
#include "core/texture_codec.h"

BaseRead readBaseTexture(const QString& path)
{
    const TextureInput texture = readTextureInput(path);
    if (!texture.failure.isEmpty())
        return {{}, texture.failure, {}};
    BaseRead read {{path, decodeTextureIndices(texture.bytes, fsPalette())}, {}, {}};
    if (const qint64 scenery = sceneryByteCount(texture.bytes); scenery > 0)
        read.notes.append(sceneryNote(scenery));
    return read;
}
