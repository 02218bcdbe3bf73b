// The converter's read step over a file of arbitrary bytes, under a name and
// with the fit and snapping method the input's first byte chooses. Whatever
// the file, it gives either a whole canvas of palette indices or an error
// with its reason; a texture's indices are its bytes, scenery bytes white.

#include "picture_checks.h"

#include "core/canvas_picture.h"
#include "core/texture_codec.h"
#include "files/file_access.h"
#include "files/picture_file.h"

#include <QLocale>
#include <iterator>

namespace {

// One input of the converter as it is read: the canvas's palette indices, or
// an errno and the reason for the error line.
struct ConverterInput {
    QImage indices;
    int error = 0;
    QString reason;
};

bool textureName(const QString& path)
{
    const QString name = path.toLower();
    return name.endsWith(QLatin1String(".r8")) || name.endsWith(QLatin1String(".txr"))
        || (name.size() >= 4 && name.endsWith(QLatin1String("af")) && name[name.size() - 4] == QLatin1Char('.'));
}

// The converter's read step made of the editor's own parts, until the
// converter has its own: a texture (known by its name, as the editor's file
// filter knows it) to its indices, any other file decoded by its contents and
// snapped as the editor snaps pictures.
ConverterInput readForConversion(const QString& path, Fit fit, SnapMethod method)
{
    static const Palette palette;
    if (!textureName(path)) {
        const PictureRead picture = readPicture(path);
        if (picture.error != 0)
            return {{}, picture.error, picture.reason};
        return {canvasPicture(picture.image, palette, fit, method), 0, {}};
    }
    const FileBytes file = readFileHead(path, textureBytes + 1);
    if (file.error != 0)
        return {{}, file.error, qt_error_string(file.error)};
    if (file.bytes.size() != textureBytes)
        return {{}, EINVAL,
            QStringLiteral("not a texture: %1 bytes, expected %2")
                .arg(QLocale::c().toString(file.bytes.size()), QLocale::c().toString(textureBytes))};
    return {decodeTextureIndices(file.bytes, palette), 0, {}};
}

// The read function under test: the converter's own once it is on main.
constexpr auto converterRead = &readForConversion;

const char* const endings[] = {"oaf", "PAF", "r8", "txr", "png", "bmp", "jpg", "gif"};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const SplitInput input = splitInput(data, size);
    const int endingCount = static_cast<int>(std::size(endings));
    const char* ending = endings[input.choice % endingCount];
    const auto fit = static_cast<Fit>(input.choice / endingCount % 3);
    const auto method = static_cast<SnapMethod>(input.choice / endingCount / 3 % 2);
    const QString path = scratchPath(QStringLiteral("input.") + QLatin1String(ending));
    writeScratchFile(path, input.rest);

    const auto read = converterRead(path, fit, method);
    FUZZ_CHECK(read.indices.isNull() == (read.error != 0));
    if (read.error != 0) {
        FUZZ_CHECK(!read.reason.isEmpty());
        if (textureName(path))
            FUZZ_CHECK(input.rest.size() != textureBytes);
        return 0;
    }
    static const Palette palette;
    checkPaletteIndices(read.indices, palette);
    if (!textureName(path))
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
