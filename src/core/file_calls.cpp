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

namespace {

// Writes every byte, then flushes them to the disk.
int writeAndSync(int fd, const void* bytes, std::size_t size)
{
    if (const int error = writeAll(fd, bytes, size); error != 0)
        return error;
    return ::fsync(fd) == 0 ? 0 : errno;
}

// A file of no name in `folder` (O_TMPFILE): a process killed before the
// file is linked leaves nothing behind. -1 with errno set when it cannot be
// made.
int openUnnamedFile(const char* folder)
{
    return ::open(folder, O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
}

// Whether that errno says the file system makes no such files (EOPNOTSUPP,
// or EISDIR and EINVAL from kernels that predate them).
bool unnamedFilesUnsupported(int error)
{
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

// Gives an unnamed file the name `path`, which must be free: EEXIST if not.
int linkUnnamedFile(int fd, const char* path)
{
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path, AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
}

// Moves `from` to the free name `to`: EEXIST when it is taken. Where the
// file system cannot refuse a taken name in a rename, a link does.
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

// Replaces `target` with the unnamed file `fd`: the file gets a free hidden
// name in `folder` for the moment before it is renamed over the target, so
// that a process killed part-way leaves nothing behind.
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

// Where the file system makes no unnamed files: a named hidden one in
// `folder`, with `mode`, holding the bytes; its name is in `name`. -1 with
// the errno in `error` when it cannot be had whole.
int writtenTemporaryFile(const char* folder, mode_t mode, const void* bytes, std::size_t size, std::string& name,
                         int& error)
{
    name = std::string(folder) + "/.pelmora-XXXXXX";
    errno = 0;
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        error = errno != 0 ? errno : EACCES;
        return -1;
    }
    error = setMode(fd, mode);
    if (error == 0)
        error = writeAndSync(fd, bytes, size);
    if (error != 0) {
        ::close(fd);
        ::unlink(name.c_str());
        return -1;
    }
    return fd;
}

} // namespace

int createFileWith(const char* folder, const char* path, const void* bytes, std::size_t size)
{
    errno = 0;
    const Descriptor unnamed(openUnnamedFile(folder));
    if (unnamed.get() >= 0) {
        if (const int error = writeAndSync(unnamed.get(), bytes, size); error != 0)
            return error;
        return linkUnnamedFile(unnamed.get(), path);
    }
    if (!unnamedFilesUnsupported(errno))
        return errno != 0 ? errno : EACCES;
    std::string temporary;
    int error = 0;
    const Descriptor named(writtenTemporaryFile(folder, modeOfNewFiles(), bytes, size, temporary, error));
    if (named.get() < 0)
        return error;
    error = renameToFreeName(temporary.c_str(), path);
    if (error != 0)
        ::unlink(temporary.c_str());
    return error;
}

int replaceFileWith(const char* folder, const char* path, mode_t mode, const void* bytes, std::size_t size)
{
    errno = 0;
    const Descriptor unnamed(openUnnamedFile(folder));
    if (unnamed.get() >= 0) {
        if (const int error = setMode(unnamed.get(), mode); error != 0)
            return error;
        if (const int error = writeAndSync(unnamed.get(), bytes, size); error != 0)
            return error;
        return replaceWithUnnamedFile(unnamed.get(), folder, path);
    }
    if (!unnamedFilesUnsupported(errno))
        return errno != 0 ? errno : EACCES;
    std::string temporary;
    int error = 0;
    const Descriptor named(writtenTemporaryFile(folder, mode, bytes, size, temporary, error));
    if (named.get() < 0)
        return error;
    if (::rename(temporary.c_str(), path) != 0) {
        error = errno;
        ::unlink(temporary.c_str());
    }
    return error;
}
