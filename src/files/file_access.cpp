#include "files/file_access.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

std::filesystem::path nativePath(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// Qt reports file errors as categories, not errno. The failing system call
// has just set errno, so it is read straight after the Qt call that failed;
// where Qt failed a check of its own without a system call, `fallback` says
// what went wrong.
int errnoOr(int fallback)
{
    return errno != 0 ? errno : fallback;
}

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    {
    }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

FileLength fileLength(const QString& path)
{
    std::error_code error;
    const auto length = std::filesystem::file_size(nativePath(path), error);
    if (error)
        return {0, error.value()};
    return {static_cast<qint64>(length), 0};
}

FileBytes readFileHead(const QString& path, qint64 maxBytes)
{
    // Non-blocking, so a pipe with no writer cannot hang the editor; plain
    // files read the same either way.
    const Descriptor file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0)
        return {{}, errno};
    // A plain file needs no more room than its length, however large the
    // limit.
    struct stat status {};
    if (::fstat(file.get(), &status) == 0 && S_ISREG(status.st_mode))
        maxBytes = std::min<qint64>(maxBytes, status.st_size);
    QByteArray bytes(maxBytes, Qt::Uninitialized);
    qint64 filled = 0;
    while (filled < maxBytes) {
        const ssize_t got = ::read(file.get(), bytes.data() + filled, static_cast<size_t>(maxBytes - filled));
        if (got < 0 && errno == EINTR)
            continue;
        // A pipe with nothing waiting in it has ended as far as a load goes.
        if (got == 0 || (got < 0 && errno == EAGAIN))
            break;
        if (got < 0)
            return {{}, errno};
        filled += got;
    }
    bytes.truncate(filled);
    return {bytes, 0};
}

int saveFileAtomically(const QString& path, const std::function<QByteArray()>& contents)
{
    // QSaveFile would refuse a folder without a system call to say why, and
    // would replace a device or a pipe with a plain file: neither is a file
    // to save over.
    const QFileInfo target(path);
    if (target.isDir())
        return EISDIR;
    if (target.exists() && !target.isFile())
        return EINVAL;

    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return errnoOr(EACCES);

    const QByteArray bytes = contents();
    errno = 0;
    // A short write on a nearly full disk raises no error in QSaveFile, and
    // commit() would then replace the old file with a truncated one.
    if (file.write(bytes) != bytes.size()) {
        const int error = errnoOr(ENOSPC);
        file.cancelWriting();
        return error;
    }
    errno = 0;
    if (!file.commit())
        return errnoOr(EIO);
    return 0;
}
