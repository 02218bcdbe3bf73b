/*
 * Builds the converter's message texts from counts and error numbers, grouping digits with commas
 * and choosing singular or plural by the count.
 */
#include "convert/direct/texts.h"

#include "core/texture_geometry.h"

#include <cerrno>
#include <cstring>

namespace direct {

std::string groupedNumber(std::int64_t number)
{
    // Commas go in from the right every three digits. Example: "1234567" gets a comma at 4, giving
    // "1234,567", then at 1, giving "1,234,567".
    std::string digits = std::to_string(number < 0 ? -number : number);
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), 1, ',');
    return number < 0 ? "-" + digits : digits;
}

std::string notATextureText(std::int64_t length)
{
    return "not a texture: " + groupedNumber(length) + (length == 1 ? " byte" : " bytes") + ", expected "
        + groupedNumber(textureBytes);
}

std::string sceneryNote(std::int64_t bytes)
{
    // The verb follows the count: "1 byte uses", but "2 bytes use".
    return groupedNumber(bytes) + (bytes == 1 ? " byte uses" : " bytes use")
        + " colours from the FS scenery palette, which cannot be displayed normally; set to white";
}

std::string outsideColoursNote(std::int64_t pixels, SnapMethod method)
{
    return groupedNumber(pixels) + (pixels == 1 ? " pixel had" : " pixels had")
        + " colours from outside the FS palette; "
        + (method == SnapMethod::Dither ? "dithered with palette colours" : "snapped to the nearest palette colours");
}

std::string cannotWriteText(const std::string& input, const std::string& output, const std::string& why)
{
    return input + ": cannot write " + output + ": " + why;
}

std::string summaryText(int converted, int failed)
{
    // The noun follows the total: 0 converted and 1 failed gives "0 of 1 file converted, 1
    // failed", while 0 and 0 give "0 files converted".
    const int total = converted + failed;
    const std::string files = total == 1 ? "file" : "files";
    if (failed == 0)
        return groupedNumber(converted) + " " + files + " converted";
    return groupedNumber(converted) + " of " + groupedNumber(total) + " " + files + " converted, "
        + groupedNumber(failed) + " failed";
}

std::string errorText(int error)
{
    // Qt words these four itself, whatever the locale; the program sets
    // none, so the others are the C library's English too.
    switch (error) {
    case EACCES:
        return "Permission denied";
    case EMFILE:
        return "Too many open files";
    case ENOENT:
        return "No such file or directory";
    case ENOSPC:
        return "No space left on device";
    default:
        // Every other error number is worded by strerror.
        return std::strerror(error);
    }
}

// EEXIST goes through errorText's default case, followed by the --force hint.
std::string outputExistsText() { return errorText(EEXIST) + " (--force replaces it)"; }

} // namespace direct
