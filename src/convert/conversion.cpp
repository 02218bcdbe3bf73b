#include "convert/conversion.h"

#include "convert/convert_texts.h"
#include "convert/file_kinds.h"
#include "convert/texture_input.h"
#include "core/canvas_picture.h"
#include "core/fs_indexed_picture.h"
#include "core/texture_codec.h"
#include "files/file_access.h"
#include "files/picture_file.h"
#include "files/picture_formats.h"

#include <QFileInfo>
#include <sys/stat.h>

namespace {

const Palette& fsPalette()
{
    static const Palette palette;
    return palette;
}

// The FS indices of a texture or a picture, or why they cannot be had.
struct Indices {
    QImage indices; // Format_Indexed8, 256 x 256, the FS palette as its table
    QString failure;
    QStringList notes;
};

Indices textureIndices(const QString& path)
{
    const TextureInput texture = readTextureInput(path);
    if (!texture.failure.isEmpty())
        return {{}, texture.failure, {}};
    Indices read {decodeTextureIndices(texture.bytes, fsPalette()), {}, {}};
    if (const qint64 scenery = sceneryByteCount(texture.bytes); scenery > 0)
        read.notes.append(sceneryNote(scenery));
    return read;
}

// The pixels of the picture as it is fitted that hold no palette colour: what
// snapping changes. None for a picture that keeps its indices.
qint64 outsidePixelCount(const QImage& decoded, Fit fit)
{
    if (decoded.size() == QSize(canvasSize, canvasSize) && fsIndexedPicture(decoded))
        return 0;
    const QImage fitted = fitToCanvas(decoded, fit);
    qint64 count = 0;
    for (int y = 0; y < fitted.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(fitted.constScanLine(y));
        for (int x = 0; x < fitted.width(); ++x)
            count += !fsPalette().findIndex(fromRgb(line[x])).has_value();
    }
    return count;
}

Indices pictureIndices(const QString& path, Fit fit, SnapMethod method)
{
    const PictureRead picture = readPicture(path);
    if (picture.error != 0)
        return {{}, picture.reason, {}};
    Indices read {canvasPicture(picture.image, fsPalette(), fit, method), {}, {}};
    if (read.indices.isNull())
        return {{}, QStringLiteral("not enough memory to convert the picture"), {}};
    if (const qint64 outside = outsidePixelCount(picture.image, fit); outside > 0)
        read.notes.append(outsideColoursNote(outside, method));
    return read;
}

QByteArray encoded(const QImage& indices, const QString& output)
{
    if (const PictureFormat* format = pictureFormatFor(output))
        return format->encode(indices);
    return encodeTextureIndices(indices);
}

bool sameFile(const QString& a, const QString& b)
{
    struct stat first { };
    struct stat second { };
    return ::stat(QFile::encodeName(a).constData(), &first) == 0
        && ::stat(QFile::encodeName(b).constData(), &second) == 0 && first.st_dev == second.st_dev
        && first.st_ino == second.st_ino;
}

// Why the output may not be written, before anything is read.
QString outputRefusal(const Conversion& conversion)
{
    const QFileInfo output(conversion.output);
    if (!output.exists() && !output.isSymLink())
        return {};
    if (sameFile(conversion.input, conversion.output))
        return QStringLiteral("it is the input file");
    if (!conversion.force)
        return qt_error_string(EEXIST) + QStringLiteral(" (--force replaces it)");
    return {};
}

} // namespace

ConversionResult convertFile(const Conversion& conversion)
{
    const auto failedOutput = [&](const QString& why) {
        return ConversionResult {cannotWriteText(conversion.input, conversion.output, why), {}};
    };
    if (const QString refusal = outputRefusal(conversion); !refusal.isEmpty())
        return failedOutput(refusal);

    const Indices read = fileKind(conversion.input) == FileKind::Texture
        ? textureIndices(conversion.input)
        : pictureIndices(conversion.input, conversion.fit, conversion.method);
    if (!read.failure.isEmpty())
        return {conversion.input + QStringLiteral(": ") + read.failure, {}};

    const QByteArray bytes = encoded(read.indices, conversion.output);
    if (bytes.isEmpty())
        return failedOutput(QStringLiteral("the picture could not be encoded"));
    if (const int error = saveFileAtomically(conversion.output, [&bytes] { return bytes; }); error != 0)
        return failedOutput(qt_error_string(error));
    ConversionResult done;
    for (const QString& note : read.notes)
        done.notes.append(conversion.input + QStringLiteral(": ") + note);
    return done;
}
