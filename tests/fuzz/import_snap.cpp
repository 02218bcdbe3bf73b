// A picture of arbitrary bytes decoded and taken to the canvas's palette
// indices, with the fit and the snapping method the input's first byte
// chooses: whatever the picture, the result is a whole canvas of palette
// indices, and a picture that cannot be decoded gives none. The same byte
// also chooses how Import Picture frames and places it: the canvas it makes
// holds palette colours alone, and a floating picture is opaque palette
// colours or fully transparent, pixel by pixel.

#include "picture_checks.h"

#include "core/canvas_picture.h"
#include "core/picture_intake.h"
#include "files/picture_file.h"

namespace {

void checkImported(const QImage& decoded, const Palette& palette, std::uint8_t choice)
{
    const ImportChoice how {static_cast<Framing>(choice / 6 % 4), choice % 3 == 1 ? Fit::Nearest : Fit::Smooth,
                            static_cast<SnapMethod>(choice / 3 % 2), static_cast<Placement>(choice / 24 % 2)};
    QImage colours(canvasSize, canvasSize, QImage::Format_RGB32);
    colours.fill(toRgb(palette.colour(choice % paletteSize)));
    const Pixels canvas {colours, firstRepeats(colours.size())};
    const ImportResult result = importedPicture(decoded, palette, canvas, how, QPoint(choice % 7, choice % 5));
    FUZZ_CHECK(result.canvas.size() == QSize(canvasSize, canvasSize));
    FUZZ_CHECK(result.canvas.colours.format() == QImage::Format_RGB32);
    checkPaletteColours(result.canvas.colours, palette);
    if (how.placement == Placement::ReplaceCanvas) {
        FUZZ_CHECK(result.floating.isNull());
        return;
    }
    const QImage& floating = result.floating.colours;
    FUZZ_CHECK(floating.format() == QImage::Format_ARGB32);
    FUZZ_CHECK(how.framing == Framing::OwnSize
                   ? floating.size() == decoded.size()
                   : floating.width() <= canvasSize && floating.height() <= canvasSize);
    FUZZ_CHECK(result.floating.repeats.isNull() || result.floating.repeats.size() == floating.size());
    for (int y = 0; y < floating.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(floating.constScanLine(y));
        for (int x = 0; x < floating.width(); ++x) {
            FUZZ_CHECK(line[x] == 0 || qAlpha(line[x]) == 255);
            if (line[x] != 0)
                FUZZ_CHECK(palette.findIndex(fromRgb(line[x])).has_value());
        }
    }
}

} // namespace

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
    checkImported(decoded.image, palette, input.choice);
    return 0;
}
