// A picture of arbitrary bytes decoded and taken to the canvas's palette
// indices, with the fit and the snapping method the input's first byte
// chooses: whatever the picture, the result is a whole canvas of palette
// indices, and a picture that cannot be decoded gives none.

#include "picture_checks.h"

#include "core/canvas_picture.h"
#include "files/picture_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const SplitInput input = splitInput(data, size);
    const auto fit = static_cast<Fit>(input.choice % 3);
    const auto method = static_cast<SnapMethod>(input.choice / 3 % 2);
    const PictureRead decoded = decodePicture(input.rest);
    FUZZ_CHECK(decoded.image.isNull() == (decoded.error != 0));
    static const Palette palette;
    const QImage indices = canvasPicture(decoded.image, palette, fit, method);
    noteOutcome(decoded.error != 0 ? InputOutcome::Refused : InputOutcome::Taken);
    if (decoded.error != 0) {
        FUZZ_CHECK(!decoded.reason.isEmpty());
        FUZZ_CHECK(indices.isNull());
        return 0;
    }
    checkPaletteIndices(indices, palette);
    return 0;
}
