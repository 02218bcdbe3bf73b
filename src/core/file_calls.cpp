#include "core/file_calls.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <string>
#include <unistd.h>

Descriptor::~Descriptor()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

int writeAll(int fd, const void* bytes, std::size_t size)
{
    const auto* next = static_cast<const char*>(bytes);
    std::size_t written = 0;
    while (written < size) {
        const ssize_t done = ::write(fd, next + written, size - written);
        if (done < 0 && errno == EINTR)
            continue;
        if (done < 0)
            return errno;
        if (done == 0)
            return ENOSPC;
        written += static_cast<std::size_t>(done);
    }
    return 0;
}

int writeAndSync(int fd, const void* bytes, std::size_t size)
{
    if (const int error = writeAll(fd, bytes, size); error != 0)
        return error;
    return ::fsync(fd) == 0 ? 0 : errno;
}

int openUnnamedFile(const char* folder)
{
    return ::open(folder, O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
}

bool unnamedFilesUnsupported(int error)
{
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

int linkUnnamedFile(int fd, const char* path)
{
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path, AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
}

int renameToFreeName(const char* from, const char* to)
{
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    if (::link(from, to) != 0)
        return errno;
    ::unlink(from);
    return 0;
}

mode_t modeOfNewFiles()
{
    // The umask can only be read by setting it, which is not safe while
    // other threads make files; it is read once, the first time, and no part
    // of the program changes it.
    static const mode_t mode = [] {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return 0666 & ~mask;
    }();
    return mode;
}

int setMode(int fd, mode_t mode)
{
    struct stat status { };
    if (::fstat(fd, &status) == 0 && (status.st_mode & 07777) == mode)
        return 0;
    return ::fchmod(fd, mode) == 0 ? 0 : errno;
}

int replaceWithUnnamedFile(int fd, const char* folder, const char* target)
{
    static std::atomic<unsigned> counter {0};
    const std::string prefix = std::string(folder) + "/.pelmora-" + std::to_string(::getpid()) + "-";
    for (int attempt = 0;; ++attempt) {
        const std::string temporary = prefix + std::to_string(counter++);
        const int error = linkUnnamedFile(fd, temporary.c_str());
        if (error == EEXIST && attempt < 100)
            continue;
        if (error != 0)
            return error;
        if (::rename(temporary.c_str(), target) != 0) {
            const int renameError = errno;
            ::unlink(temporary.c_str());
            return renameError;
        }
        return 0;
    }
}
