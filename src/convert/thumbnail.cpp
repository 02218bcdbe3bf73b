#include "convert/thumbnail.h"

#include "convert/convert_texts.h"
#include "convert/file_kinds.h"
#include "convert/output_refusal.h"
#include "convert/texture_input.h"
#include "core/palette.h"
#include "core/texture_codec.h"
#include "files/file_access.h"
#include "files/picture_file.h"

#include <QBuffer>
#include <QImageWriter>

namespace {

QByteArray encodedPng(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    return writer.write(picture) ? bytes : QByteArray();
}

QByteArray thumbnailPng(int size, const QByteArray& texture)
{
    const Palette palette;
    if (size >= canvasSize)
        return encodeIndexedPng(decodeTextureIndices(texture, palette));
    const QImage picture = decodeTexture(texture, palette).picture;
    return encodedPng(picture.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace

QString writeThumbnail(int size, const QString& input, const QString& output, bool force)
{
    // A file manager hands over a fresh name, or one it made empty for the
    // thumbnail; a texture's name never is one.
    const bool mayReplace = force || fileKind(output) != FileKind::Texture;
    if (const QString refusal = outputRefusal(input, output, mayReplace); !refusal.isEmpty())
        return cannotWriteText(input, output, refusal);
    const TextureInput texture = readTextureInput(input);
    if (!texture.failure.isEmpty())
        return input + QStringLiteral(": ") + texture.failure;
    const QByteArray bytes = thumbnailPng(size, texture.bytes);
    if (bytes.isEmpty())
        return cannotWriteText(input, output, QStringLiteral("the thumbnail could not be encoded"));
    if (const int error = saveFileAtomically(output, [&bytes] { return bytes; }); error != 0)
        return cannotWriteText(input, output, qt_error_string(error));
    return {};
}
