/*
 * Formats the converter's lines with a fixed prefix and escaped control bytes, and writes them
 * straight to a file descriptor. printOutput alone goes through stdio's stdout.
 */
#include "convert/direct/report.h"

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace direct {

namespace {

std::string escapedControls(const std::string& line)
{
    static const char hex[] = "0123456789abcdef";
    std::string shown;
    shown.reserve(line.size());
    for (const char c : line) {
        const auto code = static_cast<unsigned char>(c);
        // Newline, CR and tab show as backslash letters, and other control bytes as \x with two
        // lower-case hex digits: 0x1B becomes "\x1b". Bytes of 0x80 and above pass untouched, so
        // UTF-8 names stay readable.
        if (c == '\n')
            shown += "\\n";
        else if (c == '\r')
            shown += "\\r";
        else if (c == '\t')
            shown += "\\t";
        else if (code < 0x20 || code == 0x7F)
            shown += std::string("\\x") + hex[code >> 4] + hex[code & 0xF];
        else
            shown += c;
    }
    return shown;
}

} // namespace

void writeLine(int channel, const std::string& line)
{
    const std::string bytes = "pelmora-convert: " + escapedControls(line) + "\n";
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t done = ::write(channel, bytes.data() + written, bytes.size() - written);
        if (done < 0 && errno == EINTR)
            continue;
        // An error, or a write of nothing, drops the rest of the line without any report.
        if (done <= 0)
            return;
        written += static_cast<std::size_t>(done);
    }
}

void printLine(const std::string& line)
{
    writeLine(STDERR_FILENO, line);
}

int printOutput(const std::string& text)
{
    // errno is cleared first so that a failure which sets none reports EIO.
    errno = 0;
    const std::size_t written = std::fwrite(text.data(), 1, text.size(), stdout);
    if (std::fflush(stdout) != 0 || written != text.size())
        return errno != 0 ? errno : EIO;
    return 0;
}

} // namespace direct
