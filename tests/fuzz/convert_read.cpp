// The converter's read step over a file of arbitrary bytes, under a name and
// with the fit and snapping method the input's first byte chooses. Whatever
// the file, it gives either a whole canvas of palette indices or the reason
// for its error line; a texture's indices are its bytes, scenery bytes white.

#include "picture_checks.h"

#include "convert/file_kinds.h"
#include "convert/texture_input.h"
#include "core/canvas_picture.h"
#include "core/texture_codec.h"
#include "files/picture_file.h"

#include <iterator>

namespace {

const Palette& fsPalette()
{
    static const Palette palette;
    return palette;
}

// The FS indices of one input, or why they cannot be had.
struct Indices {
    QImage indices;
    QString failure;
};

// The converter reads an input as convertFile does (src/convert/conversion.cpp):
// a texture by its name through readTextureInput, anything else decoded by its
// contents and taken to the canvas's indices. That step is private to
// conversion.cpp; this is it step for step, from the same parts.
Indices readIndices(const QString& path, Fit fit, SnapMethod method)
{
    if (fileKind(path) == FileKind::Texture) {
        const TextureInput texture = readTextureInput(path);
        if (!texture.failure.isEmpty())
            return {{}, texture.failure};
        return {decodeTextureIndices(texture.bytes, fsPalette()), {}};
    }
    const PictureRead picture = readPicture(path);
    if (picture.error != 0)
        return {{}, picture.reason};
    return {canvasPicture(picture.image, fsPalette(), fit, method), {}};
}

// The read step under test: once the converter declares its own in a header,
// this line names that one.
constexpr auto converterRead = &readIndices;

const char* const endings[] = {"oaf", "PAF", "r8", "txr", "png", "bmp", "jpg", "gif"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const SplitInput input = splitInput(data, size);
    const int endingCount = static_cast<int>(std::size(endings));
    const char* ending = endings[input.choice % endingCount];
    const auto fit = static_cast<Fit>(input.choice / endingCount % 3);
    const auto method = static_cast<SnapMethod>(input.choice / endingCount / 3 % 2);
    const QString path = scratchPath(QStringLiteral("input.") + QLatin1String(ending));
    writeScratchFile(path, input.rest);
    const bool texture = fileKind(path) == FileKind::Texture;

    const auto read = converterRead(path, fit, method);
    FUZZ_CHECK(read.indices.isNull() != read.failure.isEmpty());
    if (!read.failure.isEmpty()) {
        if (texture)
            FUZZ_CHECK(input.rest.size() != textureBytes);
        return 0;
    }
    checkPaletteIndices(read.indices, fsPalette());
    if (!texture)
        return 0;
    FUZZ_CHECK(input.rest.size() == textureBytes);
    for (int y = 0; y < canvasSize; ++y) {
        for (int x = 0; x < canvasSize; ++x) {
            const FilePosition at = canvasToFilePosition(x, y);
            const auto byte = static_cast<unsigned char>(input.rest[at.r * canvasSize + at.c]);
            FUZZ_CHECK(read.indices.pixelIndex(x, y) == (byte < paletteSize ? byte : whiteIndex));
        }
    }
    return 0;
}
