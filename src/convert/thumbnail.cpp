/*
 * Writes a PNG thumbnail of a texture. The output is checked before anything is read; then the
 * texture is read, encoded by textureThumbnailPng and saved atomically. Each failure comes back as
 * one line naming the input.
 */
#include "convert/thumbnail.h"

#include "convert/convert_texts.h"
#include "convert/file_kinds.h"
#include "convert/output_refusal.h"
#include "convert/texture_input.h"
#include "core/texture_thumbnail.h"
#include "files/file_access.h"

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
    const std::vector<unsigned char> png
        = textureThumbnailPng(reinterpret_cast<const unsigned char*>(texture.bytes.constData()), size);
    // The encoder's empty result is taken as failure, tested on the copied bytes.
    const QByteArray bytes(reinterpret_cast<const char*>(png.data()), static_cast<qsizetype>(png.size()));
    if (bytes.isEmpty())
        return cannotWriteText(input, output, QStringLiteral("the thumbnail could not be encoded"));
    // saveFileAtomically takes a function that gives the bytes; this one hands back the encoded
    // PNG.
    if (const int error = saveFileAtomically(output, [&bytes] { return bytes; }); error != 0)
        return cannotWriteText(input, output, qt_error_string(error));
    return {};
}
