#include "convert/report_lines.h"

#include "convert/direct/report.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

int lineChannel = STDERR_FILENO;

} // namespace

// The bytes are the direct path's: ASCII's control characters keep their
// bytes in the encodings a locale uses, so escaping them after the
// conversion escapes the same characters.
void printLine(const QString& line)
{
    direct::writeLine(lineChannel, line.toLocal8Bit().toStdString());
}

int printOutput(const QString& text)
{
    return direct::printOutput(text.toLocal8Bit().toStdString());
}

void keepStandardErrorForLines()
{
#if defined(__SANITIZE_ADDRESS__)
    // A sanitizer reports on standard error, and its report must be seen.
    return;
#endif
    const int own = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (own >= 0 && nowhere >= 0 && ::dup2(nowhere, STDERR_FILENO) >= 0)
        lineChannel = own;
    if (nowhere >= 0)
        ::close(nowhere);
}
