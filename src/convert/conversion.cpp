#include "convert/conversion.h"

#include "convert/convert_texts.h"
#include "convert/input_indices.h"
#include "core/texture_codec.h"
#include "files/file_access.h"
#include "files/picture_formats.h"

#include <QFileInfo>
#include <sys/stat.h>

namespace {

QByteArray encoded(const QImage& indices, const QString& output)
{
    const PictureFormat* format = pictureFormatFor(output);
    return (format ? *format : textureFormat()).encode(indices);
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

    const InputIndices read = readInputIndices(conversion.input, conversion.fit, conversion.method);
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
