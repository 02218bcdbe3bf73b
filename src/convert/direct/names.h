#pragma once

// File names as the Qt converter reads them (file_kinds.h, picture_formats.h),
// for names whose last part is plain ASCII: the direct path leaves every
// other name to the Qt converter, whose Unicode rules it does not repeat.

#include <optional>
#include <string>

namespace direct {

// ASCII letters in lower case; other bytes as they are.
std::string lowerCase(std::string text);

// The part after the last slash, and the part before it ("." when there is
// none, "/" for a name at the root), as QFileInfo gives them.
std::string fileNameOf(const std::string& path);
std::string folderOf(const std::string& path);

// Whether every byte is printable ASCII: no control character, nothing that
// a locale could read otherwise.
bool isPlainText(const std::string& text);

// Whether a path is valid UTF-8 without control characters, which Qt reads
// as the same name; and whether its last part is plain ASCII besides, a
// name whose kind and output name the direct path tells as Qt does.
bool isUnicodePath(const std::string& path);
bool isPlainPath(const std::string& path);

// *.?af, *.r8 and *.txr, in any case, by the last part of the path.
bool isTextureName(const std::string& path);

// The picture formats' endings (png, bmp) by a name's last letters, in any
// case: "logo.PNG", and "logopng" too.
bool isBitmapName(const std::string& path);
bool isPictureName(const std::string& path);

// Whether `format` is a value --to takes (lower case): png, bmp, af,
// texture, or a texture ending such as oaf, r8 or txr.
bool isOutputFormat(const std::string& format);

// The output of `input` for --to `format` in `outDir` (beside the input when
// empty), named as the Qt converter names it (outputNameFor); nothing where
// it would give the input a line of its own instead of a name.
std::optional<std::string> outputNameFor(
    const std::string& input, const std::string& format, const std::string& outDir);

} // namespace direct
