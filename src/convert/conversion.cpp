/*
 * Converts one file. First it checks that the output may be written, then it reads the input into
 * 256 x 256 FS indices, merged with the base when one is given. It encodes those indices for the
 * output's name and writes them atomically. Any failure comes back as a single report line. Notes
 * are given the input's name and returned only once the write has succeeded.
 */
#include "convert/conversion.h"

#include "convert/convert_texts.h"
#include "convert/input_indices.h"
#include "convert/output_refusal.h"
#include "core/texture_codec.h"
#include "files/file_access.h"
#include "files/picture_formats.h"


namespace {

// A name that no picture format claims is written as a texture.
QByteArray encoded(const QImage& indices, const QString& output)
{
    const PictureFormat* format = pictureFormatFor(output);
    return (format ? *format : textureFormat()).encode(indices);
}

} // namespace

ConversionResult convertFile(const Conversion& conversion)
{
    const auto failedOutput = [&](const QString& why) {
        return ConversionResult {cannotWriteText(conversion.input, conversion.output, why), {}};
    };
    // The output is checked before the input is read, so a refused output costs no decoding.
    if (const QString refusal = outputRefusal(conversion.input, conversion.output, conversion.force);
        !refusal.isEmpty())
        return failedOutput(refusal);

    const InputIndices read
        = readInputIndices(conversion.input, conversion.fit, conversion.method, conversion.base);
    if (!read.failure.isEmpty())
        return {conversion.input + QStringLiteral(": ") + read.failure, {}};

    const QByteArray bytes = encoded(read.indices, conversion.output);
    if (bytes.isEmpty())
        return failedOutput(QStringLiteral("the picture could not be encoded"));
    // Without --force the output is made only if no file has taken its name
    // meanwhile: another input of the batch reaching it by another path, or
    // another program.
    const auto contents = [&bytes] { return bytes; };
    // With force an existing file is replaced. Without it, EEXIST means some writer took the name
    // after the refusal check above.
    const int error = conversion.force ? saveFileAtomically(conversion.output, contents)
                                       : createFileAtomically(conversion.output, contents);
    if (error == EEXIST)
        return failedOutput(outputExistsText());
    if (error != 0)
        return failedOutput(qt_error_string(error));
    ConversionResult done;
    // Notes reach the caller only on success. Every earlier return drops them.
    for (const QString& note : read.notes)
        done.notes.append(conversion.input + QStringLiteral(": ") + note);
    return done;
}
