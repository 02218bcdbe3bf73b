#include "convert/report_lines.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

int lineChannel = STDERR_FILENO;

void writeAll(int channel, const QByteArray& bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t done = ::write(channel, bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
        if (done <= 0)
            return;
        written += done;
    }
}

} // namespace

void printLine(const QString& line)
{
    writeAll(lineChannel, (QStringLiteral("pelmora-convert: ") + line + QLatin1Char('\n')).toLocal8Bit());
}

void printOutput(const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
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
