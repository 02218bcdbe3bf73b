// pelmora-convert: textures to pictures and back from the shell, and
// thumbnails for file managers. Textures to PNG and bitmaps and back,
// canvas-sized colour PNGs to textures, and thumbnails, it converts itself,
// on libpng and the C++ standard library alone: a file manager runs it once
// per texture, and most of the time of such a short run went into loading
// Qt's libraries. Every other run (a JPEG to convert, --help, a mistake to
// point out) it hands to the Qt converter, which does them all
// (qt_converter.h).

#include "convert/direct/command_line.h"
#include "convert/direct/conversions.h"
#include "convert/direct/qt_converter.h"

#include <optional>
#include <string>
#include <vector>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// zlib's state for each PNG written (about 256 KiB) is larger than what
// glibc keeps in its heap: it maps the memory afresh for each file and
// returns it after, and every file of a batch faulted in its pages again
// (36 page faults a texture, 40 % of the system's time over a batch).
// Kept and reused, it faults in once.
void keepFreedMemory()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
#endif
}

} // namespace

int main(int argc, char* argv[])
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (const std::optional<direct::DirectCommand> command = direct::readDirectCommand(arguments)) {
        keepFreedMemory();
        const std::optional<int> status = command->thumbnail ? direct::runDirectThumbnail(*command)
                                                             : direct::runDirectConversions(*command);
        if (status)
            return *status;
    }
    return direct::runQtConverter(argv);
}
