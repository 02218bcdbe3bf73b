/*
 * Reads the base texture's indices, keeping the path as its report name.
 */
#include "convert/base_texture.h"

#include "convert/input_indices.h"

BaseRead readBaseTexture(const QString& path)
{
    const InputIndices read = readTextureIndices(path);
    return {{path, read.indices}, read.failure, read.notes};
}
