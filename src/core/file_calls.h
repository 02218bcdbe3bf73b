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
// What a new file's mode is: 0666 less the process's umask. Called first
// before any thread makes files (the direct converter's batch does).
mode_t modeOfNewFiles();
// Gives the file `mode` unless it has it already: a change of mode is a
// change of the file that the disk's journal records, which in a batch cost
// as much as all the other calls together.
int setMode(int fd, mode_t mode);
// Makes `path` in `folder` with the bytes only if no file has that name,
// also at the moment the name is given: 0, EEXIST when it is taken, or the
// errno of the step that failed. The bytes go to a file without a name (or,
// where the file system makes none, a hidden temporary one), which gets the
// name only once they are whole and on the disk: nothing is ever left
// half-written.
int createFileWith(const char* folder, const char* path, const void* bytes, std::size_t size);
// Replaces `path` in `folder` (or makes it) with the bytes the same way, the
// file taking `mode`. An unnamed file gets a short hidden name only for the
// moment before the rename, so a name near the file system's limit is no
// obstacle.
int replaceFileWith(const char* folder, const char* path, mode_t mode, const void* bytes, std::size_t size);
