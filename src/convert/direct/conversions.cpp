/*
 * Runs the direct path's conversions and thumbnails without Qt. plannedItems checks every input
 * and output before anything is written, and returns nullopt for the whole command at the first
 * doubt. Only then does runDirectConversions convert: a single item inline, or several on threads
 * that take indices from one atomic counter. Those threads report through OrderedReport in input
 * order. converted reads a texture or picture into a canvas of indices, encodes it for the
 * output's ending and writes it atomically.
 */
#include "convert/direct/conversions.h"

#include "convert/direct/files.h"
#include "convert/direct/names.h"
#include "convert/direct/ordered_report.h"
#include "convert/direct/picture_indices.h"
#include "convert/direct/report.h"
#include "convert/direct/texts.h"
#include "core/file_calls.h"
#include "core/fs_bitmap.h"
#include "core/fs_png.h"
#include "core/texture_bytes.h"
#include "core/texture_geometry.h"
#include "core/texture_thumbnail.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <map>
#include <set>
#include <thread>
#include <unistd.h>

namespace direct {

namespace {

using Canvas = ByteBuffer; // 256 x 256 palette indices, row after row

// Pictures read while the run is checked are kept for the conversion, up to
// this many (16 MiB of colours at most); the others are read again.
constexpr std::size_t keptPictures = 64;

// One planned conversion. picture holds the decoded picture for the first keptPictures items only;
// later items are decoded again in converted.
struct Item {
    std::string input;
    std::string output;
    bool texture = false;
    std::optional<ReadPicture> picture;
};

struct Result {
    std::string failure;
    std::vector<std::string> notes;
};

// Whether the Qt converter would write `output` for `input` without a word,
// its folder taking files: the name is free or, with `force`, a plain file
// other than the input.
bool mayWrite(const std::string& input, const std::string& output, bool force)
{
    // With force the output must be a plain file and not the input itself, so a replacement never
    // overwrites the file being read.
    return nameIsFree(output) || (force && isPlainFile(output) && !isSameFile(input, output));
}

bool isReadableTexture(const std::string& path)
{
    // A texture input must be a regular file exactly textureBytes long and readable by this
    // process.
    return regularFileLength(path) == textureBytes && ::access(path.c_str(), R_OK) == 0;
}

std::optional<std::vector<Item>> plannedItems(const DirectCommand& command)
{
    std::vector<Item> items;
    std::set<std::string> outputs;
    // Each output folder, resolved, if it takes files; a batch has one or few.
    std::map<std::string, std::string> folders;
    for (const std::string& input : command.inputs) {
        const std::optional<std::string> output
            = command.output.empty() ? outputNameFor(input, command.to, command.outDir) : command.output;
        if (!output || !isPlainPath(*output))
            return std::nullopt;
        const std::string folder = folderOf(*output);
        // Each folder is checked and resolved once. An empty resolved name marks a folder that
        // takes no files, which refuses the command.
        auto known = folders.find(folder);
        if (known == folders.end())
            known = folders.emplace(folder, folderTakesFiles(folder) ? resolvedFolder(folder) : std::string())
                        .first;
        // Two inputs that reach one output by any spelling of its folder.
        if (known->second.empty() || !outputs.insert(known->second + "/" + fileNameOf(*output)).second
            || !mayWrite(input, *output, command.force))
            return std::nullopt;
        Item item {input, *output, isTextureName(input), std::nullopt};
        if (item.texture) {
            if (!isReadableTexture(input))
                return std::nullopt;
        } else {
            // Pictures are decoded during planning, so an unreadable one stops the direct path
            // before any file is written.
            std::optional<ReadPicture> picture = readPicture(input);
            if (!picture)
                return std::nullopt;
            if (items.size() < keptPictures)
                item.picture = std::move(picture);
        }
        items.push_back(std::move(item));
    }
    return items;
}

std::vector<unsigned char> encoded(const Canvas& canvas, const std::string& output)
{
    // Bitmap names are tested first. Other picture names become PNG, and any other name becomes
    // texture bytes.
    if (isBitmapName(output))
        return encodeFsIndexedBitmap(
            canvas.data(), canvasSize, canvasSize, canvasSize, screenlessDotsPerMeter);
    if (isPictureName(output))
        return encodeFsIndexedPng(canvas.data(), canvasSize, canvasSize, canvasSize);
    std::vector<unsigned char> texture(textureBytes);
    canvasIndicesToTexture(canvas.data(), canvasSize, texture.data());
    return texture;
}

Result converted(const Item& item, bool force, SnapMethod method)
{
    Result result;
    Canvas canvas(textureBytes);
    if (item.texture) {
        // Reading one byte more than a texture is enough to tell that a file is too long, without
        // reading all of it.
        const FileRead file = readFileHead(item.input, textureBytes + 1);
        if (file.error != 0)
            return {item.input + ": " + errorText(file.error), {}};
        if (file.bytes.size() != textureBytes) {
            std::int64_t length = static_cast<std::int64_t>(file.bytes.size());
            // The read stops at textureBytes + 1, so for a longer file the reported length comes
            // from the file's size when that is larger.
            if (length > textureBytes)
                length = std::max(length, regularFileLength(item.input));
            return {item.input + ": " + notATextureText(length), {}};
        }
        if (const int scenery = textureToCanvasIndices(file.bytes.data(), canvas.data(), canvasSize);
            scenery > 0)
            result.notes.push_back(item.input + ": " + sceneryNote(scenery));
    } else {
        std::optional<ReadPicture> readAgain;
        // Items beyond keptPictures are decoded again here. A file that no longer reads as it did
        // when planned fails with its own line.
        if (!item.picture)
            readAgain = readPicture(item.input);
        const std::optional<ReadPicture>& read = item.picture ? item.picture : readAgain;
        if (!read)
            return {item.input + ": changed while it was converted; convert it again", {}};
        const PictureIndices picture = pictureIndices(*read, method);
        canvas.assign(picture.indices.begin(), picture.indices.end());
        if (picture.outside > 0)
            result.notes.push_back(item.input + ": " + outsideColoursNote(picture.outside, method));
    }
    const std::vector<unsigned char> bytes = encoded(canvas, item.output);
    if (bytes.empty())
        return {cannotWriteText(item.input, item.output, "the picture could not be encoded"), {}};
    const int error
        = force ? saveFileAtomically(item.output, bytes) : createFileAtomically(item.output, bytes);
    if (error == EEXIST)
        return {cannotWriteText(item.input, item.output, outputExistsText()), {}};
    if (error != 0)
        return {cannotWriteText(item.input, item.output, errorText(error)), {}};
    return result;
}

// Returns exit status 1 when the summary cannot be printed or any file failed, and 0 otherwise.
// With quiet, no summary is printed.
int finished(int converted, int failed, bool quiet)
{
    if (!quiet) {
        if (const int error = printOutput(summaryText(converted, failed) + "\n"); error != 0) {
            printLine("cannot write the summary: " + errorText(error));
            return 1;
        }
    }
    return failed == 0 ? 0 : 1;
}

} // namespace

std::optional<int> runDirectConversions(const DirectCommand& command)
{
    const std::optional<std::vector<Item>> items = plannedItems(command);
    if (!items)
        return std::nullopt;
    // When the only item fails, the function returns nullopt, as it does for an unplanned command,
    // instead of printing the failure itself.
    if (items->size() == 1) {
        const Result result = converted(items->front(), command.force, command.method);
        if (!result.failure.empty())
            return std::nullopt;
        if (!command.quiet) {
            for (const std::string& note : result.notes)
                printLine(note);
        }
        return finished(1, 0, command.quiet);
    }
    // Read before the threads make files, while no file is being made.
    modeOfNewFiles();
    OrderedReport<Result, void (*)(const std::string&)> report(items->size(), command.quiet, printLine);
    // The threads share one counter, so each index is handed out once and every item is converted
    // exactly once.
    std::atomic<std::size_t> next {0};
    const auto work = [&] {
        for (std::size_t index = next++; index < items->size(); index = next++)
            report.add(index, converted((*items)[index], command.force, command.method));
    };
    // hardware_concurrency may return 0, so max with 1u keeps at least this thread, and the count
    // is capped at the number of items.
    const std::size_t threadCount
        = std::min<std::size_t>(std::max(1u, std::thread::hardware_concurrency()), items->size());
    std::vector<std::thread> helpers;
    for (std::size_t helper = 1; helper < threadCount; ++helper)
        helpers.emplace_back(work);
    // The calling thread works as well, which is why helpers start at 1.
    work();
    for (std::thread& helper : helpers)
        helper.join();
    return finished(report.converted(), report.failed(), command.quiet);
}

std::optional<int> runDirectThumbnail(const DirectCommand& command)
{
    const std::string& input = command.inputs.front();
    const std::string& output = command.output;
    // A file manager hands over a fresh name, or one it made empty for the
    // thumbnail; a texture's name never is one.
    const bool mayReplace = command.force || !isTextureName(output);
    // The output's folder must take files. A name that is already taken is replaced only when that
    // is allowed, the file is plain and it is not the input.
    if (!folderTakesFiles(folderOf(output))
        || (!nameIsFree(output) && (!mayReplace || !isPlainFile(output) || isSameFile(input, output))))
        return std::nullopt;
    const FileRead file = readFileHead(input, textureBytes + 1);
    // A read error or a wrong length returns nullopt instead of reporting a failure.
    if (file.error != 0 || file.bytes.size() != textureBytes)
        return std::nullopt;
    const std::vector<unsigned char> png = textureThumbnailPng(file.bytes.data(), command.thumbnailSize);
    // The thumbnail is saved with replacement allowed, because the existing name was already
    // checked above.
    if (png.empty() || saveFileAtomically(output, png) != 0)
        return std::nullopt;
    return 0;
}

} // namespace direct
