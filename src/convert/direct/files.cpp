/*
 * Answers the direct path's questions about files with POSIX calls (open, read, stat, lstat,
 * access, realpath), and hands the writing itself to createFileWith and replaceFileWith together
 * with the output's folder. The functions keep no state between them. Failure shows in three ways:
 * readFileHead through FileRead's error, the two writers through the errno they return, and the
 * tests through false.
 */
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

FileRead readFileHead(const std::string& path, std::size_t maxBytes)
{
    // O_NONBLOCK lets the open of a pipe that has no writer return at once. The read below then
    // gets 0 or EAGAIN, either of which ends the loop.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0)
        return {{}, errno};
    struct stat status { };
    // For a regular file the buffer shrinks to the file's length, so a 5-byte file read with a
    // limit of 4 MiB allocates 5 bytes. Pipes, and files whose fstat fails, keep maxBytes, and the
    // resize below trims the buffer to what came.
    if (::fstat(file.get(), &status) == 0 && S_ISREG(status.st_mode))
        maxBytes = std::min(maxBytes, static_cast<std::size_t>(status.st_size));
    FileRead read {ByteBuffer(maxBytes), 0};
    std::size_t filled = 0;
    while (filled < maxBytes) {
        const ssize_t got = ::read(file.get(), read.bytes.data() + filled, maxBytes - filled);
        if (got < 0 && errno == EINTR)
            continue;
        // 0 is the end of the file, even when it has shrunk since fstat. EAGAIN means a pipe with
        // nothing in it. Either way the bytes read so far are kept and error stays 0.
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
    // A link to nothing still has an lstat, so its name is not free. Any failure other than
    // ENOENT, such as EACCES, also counts as taken.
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
    // Adding a name to a folder needs both write and search permission, hence W_OK and X_OK
    // together.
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
    // A taken name answers EEXIST before any bytes are handed on.
    if (!nameIsFree(path))
        return EEXIST;
    return createFileWith(folderOf(path).c_str(), path.c_str(), bytes.data(), bytes.size());
}

int saveFileAtomically(const std::string& path, const std::vector<unsigned char>& bytes)
{
    struct stat old { };
    const bool replacing = ::stat(path.c_str(), &old) == 0;
    // stat follows links, so a link to a regular file counts as replacing it. A folder gives
    // EISDIR and a device, pipe or socket gives EINVAL; a missing path is made new.
    if (replacing && S_ISDIR(old.st_mode))
        return EISDIR;
    if (replacing && !S_ISREG(old.st_mode))
        return EINVAL;
    // 07777 keeps the setuid, setgid and sticky bits as well as the permission bits.
    const mode_t mode = replacing ? old.st_mode & 07777 : modeOfNewFiles();
    return replaceFileWith(folderOf(path).c_str(), path.c_str(), mode, bytes.data(), bytes.size());
}

} // namespace direct
