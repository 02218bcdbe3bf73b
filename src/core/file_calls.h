#pragma once

#include <cstddef>
#include <sys/types.h>

// The system calls both converters and the editor write files with, over
// plain names and bytes, so that the program without Qt shares them. Each
// gives 0 or the errno.

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    {
    }
    ~Descriptor();
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

// Writes every byte; a short write on a full disk sets no errno, and counts
// as ENOSPC.
int writeAll(int fd, const void* bytes, std::size_t size);
// The same, then flushed to the disk.
int writeAndSync(int fd, const void* bytes, std::size_t size);

// A file of no name in `folder` (O_TMPFILE): a process killed before the
// file is linked leaves nothing behind. -1 with errno set when it cannot be
// made.
int openUnnamedFile(const char* folder);
// Whether that errno says the file system makes no such files (EOPNOTSUPP,
// or EISDIR and EINVAL from kernels that predate them).
bool unnamedFilesUnsupported(int error);
// Gives an unnamed file the name `path`, which must be free: EEXIST if not.
int linkUnnamedFile(int fd, const char* path);
// Moves `from` to the free name `to`: EEXIST when it is taken. Where the
// file system cannot refuse a taken name in a rename, a link does.
int renameToFreeName(const char* from, const char* to);

// What a new file's mode is: 0666 less the process's umask. Called first
// before any thread makes files (the direct converter's batch does).
mode_t modeOfNewFiles();
// Gives the file `mode` unless it has it already: a change of mode is a
// change of the file that the disk's journal records, which in a batch cost
// as much as all the other calls together.
int setMode(int fd, mode_t mode);
// Replaces `target` with the unnamed file `fd`: the file gets a free hidden
// name in `folder` for the moment before it is renamed over the target, so
// that a process killed part-way leaves nothing behind.
int replaceWithUnnamedFile(int fd, const char* folder, const char* target);
