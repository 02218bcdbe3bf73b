#pragma once

#include <QByteArray>
#include <QString>
#include <cerrno>
#include <functional>

// The error number people see is the system's own (errno). A file that ends
// before the bytes it must hold has no errno of its own; it is reported as
// ENODATA ("No data available", 61 on Linux), which says what happened: the
// read ran out of data.
inline constexpr int endOfFileError = ENODATA;

// A result of a file operation: what it gave, or the errno that stopped it
// (0 when it succeeded).
struct FileLength {
    qint64 length = 0;
    int error = 0;
};

struct FileBytes {
    QByteArray bytes;
    int error = 0;
};

// The length of a regular file; a folder gives EISDIR.
FileLength fileLength(const QString& path);

// The first `maxBytes` bytes of a file, or all of it when it is shorter.
FileBytes readFileHead(const QString& path, qint64 maxBytes);

// Replaces `path` with what `contents` gives, or leaves it as it was: the
// bytes go to a temporary file beside it, which is renamed over it only once
// every byte has been written. `contents` runs only once that file exists.
// Returns 0 or the errno of the step that failed.
int saveFileAtomically(const QString& path, const std::function<QByteArray()>& contents);

// Makes `path` with what `contents` gives, only if no file has that name: the
// bytes are written to a file without a name, or with a hidden temporary
// one where the file system has none, which takes the name only once every
// byte is written, and only if the name is still free. Returns 0, EEXIST when
// the name is taken (also when it was taken meanwhile), or the errno of the
// step that failed.
int createFileAtomically(const QString& path, const std::function<QByteArray()>& contents);

// Whether `path` is a file this process may write although its folder takes
// no new files, so that it can be saved only by writing over it in place.
bool writableOnlyInPlace(const QString& path);

// Writes over `path` in place, after copying the old file to `backupPath`
// (whose folder is made if need be). If the write fails part-way, the old
// bytes are put back from the copy. Returns 0 or the errno of the step that
// failed; the copy is kept either way. From before the write until it has
// finished (or the old bytes are back), a marker beside the copy names
// `path`, so that a program that ended in between can offer the copy
// (unfinishedInPlaceSaveMarker).
int saveFileInPlace(const QString& path, const QString& backupPath, const std::function<QByteArray()>& contents);

// The marker of an unfinished save in place whose copy is `backupPath`.
QString unfinishedInPlaceSaveMarker(const QString& backupPath);
inline const QString unfinishedInPlaceSaveSuffix = QStringLiteral(".unfinished");
