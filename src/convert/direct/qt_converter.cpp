#include "convert/direct/qt_converter.h"

#include "convert/direct/names.h"
#include "convert/direct/report.h"
#include "convert/direct/texts.h"

#include <cerrno>
#include <climits>
#include <string>
#include <unistd.h>

namespace direct {

namespace {

constexpr const char* programName = "pelmora-convert-qt";

// Beside this program in the build folder; in an install, where the install
// puts programs that only other programs run, found from this program's own
// folder so that any prefix works.
std::string qtConverterPath()
{
    char self[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    const std::string folder
        = length > 0 ? folderOf(std::string(self, static_cast<std::size_t>(length))) : ".";
    const std::string beside = folder + "/" + programName;
    if (::access(beside.c_str(), X_OK) == 0)
        return beside;
    return folder + "/" PELMORA_QT_CONVERTER_FROM_BINDIR "/" + programName;
}

} // namespace

int runQtConverter(char* arguments[])
{
    const std::string path = qtConverterPath();
    ::execv(path.c_str(), arguments);
    printLine(
        "cannot start " + path + ", which converts what this program does not alone: " + errorText(errno));
    return 1;
}

} // namespace direct
