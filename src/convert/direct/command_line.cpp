/*
 * Decides whether the direct path can take a command line alone. spelt splits the arguments into
 * option values and positional names and refuses any spelling it does not know. readDirectCommand
 * then checks the combination as the Qt converter would. Anything unusual, invalid or doubtful
 * returns nullopt. Only a thumbnail, or a conversion with exactly one of -o and --to, comes back.
 */
#include "convert/direct/command_line.h"

#include "convert/direct/names.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace direct {

namespace {

// The options' values as the command line gave them, each at most once.
struct Spelt {
    std::map<std::string, std::string> values;
    bool force = false;
    bool quiet = false;
    bool dither = false;
    std::vector<std::string> positional;
};

// These options take a value, given either as --name=value or as the next argument.
bool takesValue(const std::string& name)
{
    return name == "output" || name == "to" || name == "out-dir" || name == "fit" || name == "thumbnail";
}

std::optional<Spelt> spelt(const std::vector<std::string>& arguments)
{
    Spelt result;
    // After --, every argument is a name, even one that starts with a dash.
    bool onlyNames = false;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string& argument = arguments[at];
        // An empty argument, or one without a leading dash, is a name. A lone "-" is not a name
        // and is refused below.
        if (onlyNames || argument.empty() || argument[0] != '-') {
            result.positional.push_back(argument);
            continue;
        }
        if (argument == "--") {
            onlyNames = true;
            continue;
        }
        std::string name;
        std::optional<std::string> value;
        if (argument == "-o") {
            name = "output";
        } else if (argument == "-q") {
            name = "quiet";
        } else if (argument.rfind("--", 0) == 0) {
            // The value is split off at the first =, and the name is the equals - 2 characters
            // after the dashes. For example, --fit=none gives the name fit and the value none.
            const std::size_t equals = argument.find('=');
            name = argument.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
            if (equals != std::string::npos)
                value = argument.substr(equals + 1);
        } else {
            // Any other short option, or bundled ones such as -qo, makes the whole line unusable
            // here.
            return std::nullopt;
        }
        if (takesValue(name)) {
            if (!value) {
                if (at + 1 >= arguments.size())
                    return std::nullopt;
                value = arguments[++at];
            }
            // A value that is empty or starts with a dash is refused, and so is an option given
            // twice: emplace fails on a second --to.
            if (value->empty() || (*value)[0] == '-' || !result.values.emplace(name, *value).second)
                return std::nullopt;
        } else if (!value && name == "force") {
            result.force = true;
        } else if (!value && name == "quiet") {
            result.quiet = true;
        } else if (!value && name == "dither") {
            result.dither = true;
        } else {
            return std::nullopt;
        }
    }
    return result;
}


std::string valueOf(const Spelt& spelt, const std::string& name)
{
    const auto found = spelt.values.find(name);
    // An option that was not given reads as an empty string, which the checks below treat as
    // absent.
    return found == spelt.values.end() ? std::string() : found->second;
}

bool isKnownName(const std::string& path) { return isTextureName(path) || isPictureName(path); }

} // namespace

std::optional<DirectCommand> readDirectCommand(const std::vector<std::string>& arguments)
{
    const std::optional<Spelt> read = spelt(arguments);
    if (!read)
        return std::nullopt;
    DirectCommand command;
    command.force = read->force;
    command.quiet = read->quiet;
    command.method = read->dither ? SnapMethod::Dither : SnapMethod::Nearest;
    command.output = valueOf(*read, "output");
    command.to = lowerCase(valueOf(*read, "to"));
    command.outDir = valueOf(*read, "out-dir");
    const std::string fit = lowerCase(valueOf(*read, "fit"));
    // Only the three names the Qt converter accepts pass, in any letter case; an empty value means
    // the option was absent.
    if (!fit.empty() && fit != "smooth" && fit != "nearest" && fit != "none")
        return std::nullopt;
    const std::vector<std::string>& names = read->positional;

    const std::string size = valueOf(*read, "thumbnail");
    if (!size.empty()) {
        // A thumbnail reads its texture whatever the name; only the name
        // of the output counts.
        const bool number = size.size() <= 9
            && std::all_of(size.begin(), size.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
        if (!number || std::stoi(size) < 1 || names.size() != 2 || !command.output.empty()
            || !command.to.empty() || !command.outDir.empty() || !isUnicodePath(names[0])
            || !isPlainPath(names[1]))
            return std::nullopt;
        command.thumbnail = true;
        command.thumbnailSize = std::stoi(size);
        command.inputs = {names[0]};
        command.output = names[1];
        return command;
    }

    // Every name must be a plain path and --to plain text; otherwise the line is refused.
    const bool plainNames = std::all_of(names.begin(), names.end(), isPlainPath);
    if (!plainNames || !isPlainText(command.to)
        || (!command.outDir.empty() && !isUnicodePath(command.outDir)))
        return std::nullopt;
    command.inputs = names;
    const bool oneOutput = !command.output.empty();
    // oneOutput == !to.empty() holds exactly when -o and --to are both given or both missing, so
    // exactly one of them is required. --out-dir also needs --to.
    if (names.empty() || oneOutput == !command.to.empty() || (!command.outDir.empty() && command.to.empty()))
        return std::nullopt;
    // -o needs a single input and an output name ending in a known texture or picture extension.
    if (oneOutput && (names.size() != 1 || !isPlainPath(command.output) || !isKnownName(command.output)))
        return std::nullopt;
    if (!oneOutput && !isOutputFormat(command.to))
        return std::nullopt;
    return command;
}

} // namespace direct
