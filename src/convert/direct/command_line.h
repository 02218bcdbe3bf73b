#pragma once

// The command lines the direct path takes: the plainest spellings of the
// conversions it can do alone. Anything else (--help, --base, an option
// spelt another way, a mistake, a name it does not read as the Qt converter
// does) goes to the Qt converter, which reads the command line itself.

#include "core/intake_choice.h"

#include <optional>
#include <string>
#include <vector>

namespace direct {

struct DirectCommand {
    bool thumbnail = false; // --thumbnail SIZE INPUT OUTPUT
    int thumbnailSize = 0;
    std::vector<std::string> inputs;
    std::string output; // -o, or the thumbnail's file
    std::string to; // --to, in lower case
    std::string outDir;
    bool force = false;
    bool quiet = false;
    SnapMethod method = SnapMethod::Nearest; // --dither
};

// `arguments` without the program's name.
std::optional<DirectCommand> readDirectCommand(const std::vector<std::string>& arguments);

} // namespace direct
