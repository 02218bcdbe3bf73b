/*
 * Reads a picture file once, within a size limit, and tries three decoders in turn, keeping the
 * first that accepts the bytes. pictureIndices then turns the result into texture indices. Index
 * pictures pass through as they are; colour pictures are snapped to the FS palette, and the pixels
 * outside it are counted.
 */
#include "convert/direct/picture_indices.h"

#include "convert/direct/files.h"
#include "core/fs_bitmap.h"
#include "core/fs_png.h"
#include "core/snap_indices.h"
#include "core/texture_geometry.h"

#include <utility>

namespace direct {

namespace {

// A picture the direct path reads is far smaller; a larger file is left to Qt.
constexpr std::size_t largestPictureFile = 4 * 1024 * 1024;

} // namespace

std::optional<ReadPicture> readPicture(const std::string& path)
{
    // Reading one byte past the limit makes a larger file show as too big rather than as a shorter
    // head that a decoder might still read.
    const FileRead file = readFileHead(path, largestPictureFile + 1);
    if (file.error != 0 || file.bytes.size() > largestPictureFile)
        return std::nullopt;
    const unsigned char* bytes = file.bytes.data();
    const std::size_t size = file.bytes.size();
    if (std::optional<std::vector<unsigned char>> png = decodeFsIndexedPng(bytes, size))
        return ReadPicture {std::move(*png), {}};
    if (std::optional<std::vector<unsigned char>> bitmap = decodeFsIndexedBitmap(bytes, size))
        return ReadPicture {std::move(*bitmap), {}};
    if (std::optional<std::vector<std::uint32_t>> colours = decodeCanvasRgbPng(bytes, size))
        return ReadPicture {{}, std::move(*colours)};
    return std::nullopt;
}

PictureIndices pictureIndices(const ReadPicture& picture, SnapMethod method)
{
    // No colours means a decoder gave indices, which need no snapping and have no pixels outside
    // the palette.
    if (picture.colours.empty())
        return {picture.indices, 0};
    const PixelRows rows {picture.colours.data(), canvasSize, canvasSize, canvasSize};
    PictureIndices snapped {std::vector<unsigned char>(textureBytes), outsidePixelCount(rows, fsPaletteColours)};
    snapToIndices(rows, fsPaletteColours, method, snapped.indices.data(), canvasSize);
    return snapped;
}

} // namespace direct
