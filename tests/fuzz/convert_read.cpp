// The converter's read step over a file of arbitrary bytes, under a name and
// with the fit and snapping method the input's first byte chooses. Whatever
// the file, it gives either a whole canvas of palette indices or the reason
// for its error line; a texture's indices are its bytes, scenery bytes white.

#include "picture_checks.h"

#include "convert/file_kinds.h"
#include "convert/input_indices.h"
#include "core/texture_codec.h"

#include <iterator>

namespace {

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

    const InputIndices read = readInputIndices(path, fit, method);
    FUZZ_CHECK(read.indices.isNull() != read.failure.isEmpty());
    noteOutcome(read.failure.isEmpty() ? InputOutcome::Taken : InputOutcome::Refused);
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
