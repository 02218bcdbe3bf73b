// The converter's direct path reads PNGs and bitmaps in the FS palette, and
// canvas-sized colour PNGs, without Qt (fs_png.h, fs_bitmap.h). Whatever the
// bytes, a file it takes is one Qt's readers take too, and the same: index
// for index the canvas the Qt converter's read step makes of it, or pixel
// for pixel the colours the editor takes in. A file it leaves goes to Qt.

#include "picture_checks.h"

#include "core/canvas_picture.h"
#include "core/defined_picture.h"
#include "core/fs_bitmap.h"
#include "core/fs_png.h"
#include "files/picture_file.h"

#include <cstring>

namespace {

PictureRead readByQt(const std::uint8_t* data, std::size_t size)
{
    return decodePicture(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::optional<std::vector<unsigned char>> taken = decodeFsIndexedPng(data, size);
    if (!taken)
        taken = decodeFsIndexedBitmap(data, size);
    const std::optional<std::vector<std::uint32_t>> colours = taken ? std::nullopt : decodeCanvasRgbPng(data, size);
    noteOutcome(taken || colours ? InputOutcome::Taken : InputOutcome::Refused);
    if (colours) {
        FUZZ_CHECK(colours->size() == std::size_t {textureBytes});
        const PictureRead read = readByQt(data, size);
        FUZZ_CHECK(read.error == 0);
        const QImage defined = definedPicture(read.image);
        FUZZ_CHECK(defined.size() == QSize(canvasSize, canvasSize));
        for (int y = 0; y < canvasSize; ++y)
            FUZZ_CHECK(std::memcmp(defined.constScanLine(y), colours->data() + y * canvasSize, canvasSize * 4) == 0);
        return 0;
    }
    if (!taken)
        return 0;
    FUZZ_CHECK(taken->size() == std::size_t {textureBytes});
    const PictureRead read = readByQt(data, size);
    FUZZ_CHECK(read.error == 0);
    static const Palette palette;
    const QImage indices = canvasPicture(read.image, palette, Fit::Smooth, SnapMethod::Nearest);
    checkPaletteIndices(indices, palette);
    for (int y = 0; y < canvasSize; ++y)
        FUZZ_CHECK(std::memcmp(indices.constScanLine(y), taken->data() + y * canvasSize, canvasSize) == 0);
    return 0;
}
