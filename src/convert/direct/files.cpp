#include "convert/direct/files.h"

#include "convert/direct/names.h"
#include "core/file_calls.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace direct {

namespace {

// A named temporary file in `folder` with `mode`, for file systems without
// unnamed files; its name is in `name`.
int openTemporaryFile(const std::string& folder, mode_t mode, std::string& name)
{
    name = folder + "/.pelmora-XXXXXX";
    const int fd = ::mkstemp(name.data());
    if (const int error = fd >= 0 ? setMode(fd, mode) : 0; error != 0) {
        ::close(fd);
        ::unlink(name.c_str());
        errno = error;
        return -1;
    }
    return fd;
}

} // namespace

FileRead readFileHead(const std::string& path, std::size_t maxBytes)
{
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0)
        return {{}, errno};
    struct stat status { };
    if (::fstat(file.get(), &status) == 0 && S_ISREG(status.st_mode))
        maxBytes = std::min(maxBytes, static_cast<std::size_t>(status.st_size));
    FileRead read {ByteBuffer(maxBytes), 0};
    std::size_t filled = 0;
    while (filled < maxBytes) {
        const ssize_t got = ::read(file.get(), read.bytes.data() + filled, maxBytes - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got == 0 || (got < 0 && errno == EAGAIN))
            break;
        if (got < 0)
            return {{}, errno};
        filled += static_cast<std::size_t>(got);
    }
    read.bytes.resize(filled);
    return read;
}

std::int64_t regularFileLength(const std::string& path)
{
    struct stat status { };
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return -1;
    return status.st_size;
}

bool isSameFile(const std::string& a, const std::string& b)
{
    struct stat first { };
    struct stat second { };
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev
        && first.st_ino == second.st_ino;
}

bool nameIsFree(const std::string& path)
{
    struct stat status { };
    return ::lstat(path.c_str(), &status) != 0 && errno == ENOENT;
}

bool isPlainFile(const std::string& path)
{
    struct stat status { };
    return ::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool folderTakesFiles(const std::string& folder)
{
    struct stat status { };
    return ::stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode)
        && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

std::string resolvedFolder(const std::string& folder)
{
    char resolved[PATH_MAX];
    return ::realpath(folder.c_str(), resolved) ? std::string(resolved) : std::string();
}

int createFileAtomically(const std::string& path, const std::vector<unsigned char>& bytes)
{
    if (!nameIsFree(path))
        return EEXIST;
    const std::string folder = folderOf(path);
    errno = 0;
    const Descriptor unnamed(openUnnamedFile(folder.c_str()));
    if (unnamed.get() >= 0) {
        if (const int error = writeAndSync(unnamed.get(), bytes.data(), bytes.size()); error != 0)
            return error;
        return linkUnnamedFile(unnamed.get(), path.c_str());
    }
    if (!unnamedFilesUnsupported(errno))
        return errno;
    std::string temporary;
    const Descriptor named(openTemporaryFile(folder, modeOfNewFiles(), temporary));
    if (named.get() < 0)
        return errno != 0 ? errno : EACCES;
    int error = writeAndSync(named.get(), bytes.data(), bytes.size());
    if (error == 0)
        error = renameToFreeName(temporary.c_str(), path.c_str());
    if (error != 0)
        ::unlink(temporary.c_str());
    return error;
}

int saveFileAtomically(const std::string& path, const std::vector<unsigned char>& bytes)
{
    struct stat old { };
    const bool replacing = ::stat(path.c_str(), &old) == 0;
    if (replacing && S_ISDIR(old.st_mode))
        return EISDIR;
    if (replacing && !S_ISREG(old.st_mode))
        return EINVAL;
    const mode_t mode = replacing ? old.st_mode & 07777 : modeOfNewFiles();
    const std::string folder = folderOf(path);
    errno = 0;
    const Descriptor unnamed(openUnnamedFile(folder.c_str()));
    if (unnamed.get() >= 0) {
        if (const int error = setMode(unnamed.get(), mode); error != 0)
            return error;
        if (const int error = writeAndSync(unnamed.get(), bytes.data(), bytes.size()); error != 0)
            return error;
        return replaceWithUnnamedFile(unnamed.get(), folder.c_str(), path.c_str());
    }
    if (!unnamedFilesUnsupported(errno))
        return errno;
    std::string temporary;
    const Descriptor named(openTemporaryFile(folder, mode, temporary));
    if (named.get() < 0)
        return errno != 0 ? errno : EACCES;
    int error = writeAndSync(named.get(), bytes.data(), bytes.size());
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0)
        error = errno;
    if (error != 0)
        ::unlink(temporary.c_str());
    return error;
}

} // namespace direct
