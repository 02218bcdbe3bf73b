#include "convert/input_indices.h"

#include "convert/convert_texts.h"
#include "convert/file_kinds.h"
#include "convert/texture_input.h"
#include "core/base_indices.h"
#include "core/canvas_picture.h"
#include "core/outside_colours.h"
#include "core/texture_codec.h"
#include "files/picture_file.h"

namespace {

// The indices merged with the base, and the note that counts what the merge
// kept; nothing but the failure when the memory for it cannot be had.
InputIndices mergedWithBase(InputIndices read, const QImage& colours, const BaseTexture& base)
{
    const BaseMerge merge = keepBaseIndices(read.indices, colours, base.indices, fsPalette());
    if (merge.indices.isNull())
        return {{}, QStringLiteral("not enough memory to convert the picture"), {}};
    read.indices = merge.indices;
    read.notes.append(baseMergeNote(base.name, merge.kept, merge.changed, merge.outside));
    return read;
}

InputIndices textureIndices(const QString& path, const BaseTexture& base)
{
    InputIndices read = readTextureIndices(path);
    if (!read.failure.isEmpty() || base.indices.isNull())
        return read;
    return mergedWithBase(std::move(read), {}, base);
}

InputIndices pictureIndices(const QString& path, Fit fit, SnapMethod method, const BaseTexture& base)
{
    // A picture placed at its own size is read whole; one scaled down onto
    // the canvas need not be (a large JPEG is decoded at a fraction of its size).
    const PictureRead picture = fit == Fit::None ? readPicture(path) : readPictureToFit(path);
    if (picture.error != 0)
        return {{}, picture.reason, {}};
    const FittedCanvasPicture made = fittedCanvasPicture(picture.image, fsPalette(), fit, method);
    InputIndices read {made.indices, {}, {}};
    if (read.indices.isNull())
        return {{}, QStringLiteral("not enough memory to convert the picture"), {}};
    // The merge's note counts the pixels outside the palette among the rest.
    if (!base.indices.isNull())
        return mergedWithBase(std::move(read), made.fitted, base);
    if (const qint64 outside = outsideColourCount(made.fitted, fsPalette()); outside > 0)
        read.notes.append(outsideColoursNote(outside, method));
    return read;
}

} // namespace

InputIndices readTextureIndices(const QString& path)
{
    const TextureInput texture = readTextureInput(path);
    if (!texture.failure.isEmpty())
        return {{}, texture.failure, {}};
    InputIndices read {decodeTextureIndices(texture.bytes, fsPalette()), {}, {}};
    if (const qint64 scenery = sceneryByteCount(texture.bytes); scenery > 0)
        read.notes.append(sceneryNote(scenery));
    return read;
}

InputIndices readInputIndices(const QString& path, Fit fit, SnapMethod method, const BaseTexture& base)
{
    return fileKind(path) == FileKind::Texture ? textureIndices(path, base)
                                               : pictureIndices(path, fit, method, base);
}
