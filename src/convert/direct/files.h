#pragma once

// Reading and writing whole files with the system's calls alone, the way the
// Qt converter's file access does (files/file_access.h): nothing is ever
// left half-written, and an output is made only if its name is still free
// (without --force) or replaced only once its bytes are whole (with it).

#include "convert/direct/byte_buffer.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace direct {

struct FileRead {
    ByteBuffer bytes;
    int error = 0; // the errno that stopped the read, or 0
};

// The first `maxBytes` bytes of a file, or all of it when it is shorter. A
// pipe with no writer cannot hang the read.
FileRead readFileHead(const std::string& path, std::size_t maxBytes);

// The length of a regular file; -1 when it cannot be had.
std::int64_t regularFileLength(const std::string& path);

// Whether two paths reach the same file.
bool isSameFile(const std::string& a, const std::string& b);

// Whether nothing has the name `path`, not even a link to nothing.
bool nameIsFree(const std::string& path);

// Whether `path` names a plain file, not a link, a folder or a device.
bool isPlainFile(const std::string& path);

// Whether `folder` is a folder that takes new files from this process.
bool folderTakesFiles(const std::string& folder);

// The folder with every link and ".." resolved: one string for every
// spelling of it. Empty when it is not there.
std::string resolvedFolder(const std::string& folder);

// Makes `path` with `bytes` only if no file has that name, also at the
// moment the name is given: 0, EEXIST when it is taken, or the errno of the
// step that failed.
int createFileAtomically(const std::string& path, const std::vector<unsigned char>& bytes);

// Replaces the plain file `path` (or makes it) with `bytes` through a file
// beside it that takes the name once every byte is written, keeping the old
// file's permissions: 0 or the errno of the step that failed.
int saveFileAtomically(const std::string& path, const std::vector<unsigned char>& bytes);

} // namespace direct
