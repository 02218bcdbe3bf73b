/*
 * Tells file kinds and output names from path strings alone, without asking the file system.
 * lowerCase and endsWith drive the texture and picture tests, fileNameOf, folderOf and joined
 * split paths and rebuild them, and outputNameFor combines all of these to name a conversion's
 * output. isValidUtf8 and the control-character checks decide which paths count as Unicode or
 * plain.
 */
#include "convert/direct/names.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace direct {

namespace {

bool endsWith(const std::string& text, const std::string& ending)
{
    return text.size() >= ending.size()
        && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

bool isValidUtf8(const std::string& text)
{
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The lead byte gives the length: 110xxxxx is 2, 1110xxxx is 3 and 11110xxx is 4. A stray
        // continuation byte (10xxxxxx) or a byte of 0xF8 or above gets 0 and is rejected.
        const int length = lead < 0x80 ? 1
            : (lead >> 5) == 0x6       ? 2
            : (lead >> 4) == 0xE       ? 3
            : (lead >> 3) == 0x1E      ? 4
                                       : 0;
        if (length == 0 || at + static_cast<std::size_t>(length) > text.size())
            return false;
        // 0x7F >> length keeps the lead's payload bits: 0x1F for 2 bytes, 0x0F for 3 and 0x07 for
        // 4. Example: C3 A9 gives 0x03, then 0x03 << 6 | 0x29 = 0xE9, which is at least 0x80 and
        // so is accepted. C0 80 gives 0, below 0x80, and is rejected as overlong.
        std::uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
            if ((next >> 6) != 0x2)
                return false;
            code = code << 6 | (next & 0x3F);
        }
        // Overlong forms, surrogates and code points past Unicode's last.
        const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < least[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            return false;
        at += static_cast<std::size_t>(length);
    }
    return true;
}

std::string withoutPictureEnding(const std::string& name)
{
    const std::size_t dot = name.rfind('.');
    // dot > 0 keeps a name such as ".png" whole; "a.b.png" becomes "a.b".
    return dot != std::string::npos && dot > 0 ? name.substr(0, dot) : name;
}

std::string withoutTextureEnding(const std::string& name)
{
    return isTextureName(name) ? name.substr(0, name.rfind('.')) : name;
}

bool keepsEnding(const std::string& name, const std::string& format)
{
    // A texture keeps its ending only for "texture", or for "af" when its own ending is ?af.
    // "b.r8" with "af" therefore gives false.
    return isTextureName(name) && (format == "texture" || endsWith(lowerCase(name), "af"));
}

bool isPictureEnding(const std::string& format) { return format == "bmp" || format == "png"; }

// QDir(folder).filePath(name): the folder loses one trailing slash, and the
// two are joined by one.
std::string joined(std::string folder, const std::string& name)
{
    // size > 1 leaves "/" alone. "out/" joins as "out/name", "/" as "/name" and "" as "name".
    if (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder.empty() || folder.back() == '/' ? folder + name : folder + "/" + name;
}

} // namespace

std::string lowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string fileNameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool isPlainText(const std::string& text)
{
    // Bytes of 0x80 and above fail whether char is signed (negative) or unsigned (above 0x7E).
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

bool isUnicodePath(const std::string& path)
{
    const bool controls = std::any_of(
        path.begin(), path.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
    // An empty path is never a Unicode path.
    return !path.empty() && !controls && isValidUtf8(path);
}

bool isPlainPath(const std::string& path) { return isUnicodePath(path) && isPlainText(fileNameOf(path)); }

bool isTextureName(const std::string& path)
{
    const std::string name = lowerCase(fileNameOf(path));
    if (endsWith(name, ".r8") || endsWith(name, ".txr"))
        return true;
    // The ?af ending takes any one character after the dot, so "x.oaf" passes, while "x.af" fails
    // because name[size - 4] is 'x'.
    return name.size() >= 4 && endsWith(name, "af") && name[name.size() - 4] == '.';
}

// No dot is needed: "logopng" counts as a picture name.
bool isBitmapName(const std::string& path) { return endsWith(lowerCase(path), "bmp"); }

bool isPictureName(const std::string& path) { return isBitmapName(path) || endsWith(lowerCase(path), "png"); }

bool isOutputFormat(const std::string& format)
{
    // Testing "x." + format reuses the texture rule, so "r8", "txr" and "oaf" pass. "af" would
    // make "x.af", which fails that rule, so it is named outright.
    return format == "af" || format == "texture" || isPictureEnding(format) || isTextureName("x." + format);
}

std::optional<std::string> outputNameFor(
    const std::string& input, const std::string& format, const std::string& outDir)
{
    const std::string file = fileNameOf(input);
    // A texture keeps its whole name while a picture loses its ending: "a.oaf" with png gives
    // "a.oaf.png", and "logo.png" with bmp gives "logo.bmp".
    const std::string name = isTextureName(input) ? file : withoutPictureEnding(file);
    std::string outputName;
    if (isPictureEnding(format)) {
        outputName = name + "." + format;
    } else if (format == "af" || format == "texture") {
        // "a.png" or "b.r8" with "af" give nothing. "b.oaf" with "af" gives "b.oaf".
        if (!keepsEnding(name, format))
            return std::nullopt;
        outputName = name;
    } else {
        // "logo.png" with r8 gives "logo.r8", and "b.oaf" gives "b.r8".
        outputName = withoutTextureEnding(name) + "." + format;
    }
    const std::string folder = outDir.empty() ? folderOf(input) : outDir;
    // An input with no slash gets a bare output name, not "./name".
    return folder == "." ? outputName : joined(folder, outputName);
}

} // namespace direct
