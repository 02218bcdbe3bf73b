#include "convert/report_lines.h"

#include <cerrno>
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

QString escapedControls(const QString& line)
{
    QString shown;
    shown.reserve(line.size());
    for (const QChar c : line) {
        switch (c.unicode()) {
        case '\n':
            shown += QStringLiteral("\\n");
            break;
        case '\r':
            shown += QStringLiteral("\\r");
            break;
        case '\t':
            shown += QStringLiteral("\\t");
            break;
        default:
            if (c.unicode() < 0x20 || c.unicode() == 0x7F)
                shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
            else
                shown += c;
        }
    }
    return shown;
}

} // namespace

void printLine(const QString& line)
{
    writeAll(lineChannel,
             (QStringLiteral("pelmora-convert: ") + escapedControls(line) + QLatin1Char('\n')).toLocal8Bit());
}

int printOutput(const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    errno = 0;
    const std::size_t written = std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
    if (std::fflush(stdout) != 0 || written != static_cast<std::size_t>(bytes.size()))
        return errno != 0 ? errno : EIO;
    return 0;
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
