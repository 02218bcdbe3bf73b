#include "files/file_access.h"

#include "core/file_calls.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <climits>
#include <cstdio>
#include <limits>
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

namespace {

// QSaveFile names its temporary file after the target with 7 letters more,
// which no file system takes for a name already near its limit.
bool tooLongForSaveFile(const QString& path)
{
    return QFile::encodeName(QFileInfo(path).fileName()).size() + 7 > NAME_MAX;
}

// The mode the new file gets: the old one's, or what a new file gets.
mode_t modeForReplacement(const QString& path)
{
    struct stat old {};
    if (::stat(QFile::encodeName(path).constData(), &old) == 0)
        return old.st_mode & 07777;
    return modeOfNewFiles();
}

// The same atomic replacement as QSaveFile, through a temporary file with a
// short name of its own, for targets whose names leave no room
// (replaceFileWith).
int saveThroughShortName(const QString& path, const std::function<QByteArray()>& contents)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const QByteArray bytes = contents();
    return replaceFileWith(folder.constData(), QFile::encodeName(path).constData(), modeForReplacement(path),
                           bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace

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

    if (tooLongForSaveFile(path))
        return saveThroughShortName(path, contents);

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

int createFileAtomically(const QString& path, const std::function<QByteArray()>& contents)
{
    const QFileInfo target(path);
    if (target.exists() || target.isSymLink())
        return EEXIST;
    const QByteArray bytes = contents();
    return createFileWith(QFile::encodeName(target.absolutePath()).constData(), QFile::encodeName(path).constData(),
                          bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

bool writableOnlyInPlace(const QString& path)
{
    const QFileInfo target(path);
    return target.isFile() && ::access(QFile::encodeName(path).constData(), W_OK) == 0
        && ::access(QFile::encodeName(target.absolutePath()).constData(), W_OK) != 0;
}

QString unfinishedInPlaceSaveMarker(const QString& backupPath)
{
    return backupPath + unfinishedInPlaceSaveSuffix;
}

int saveFileInPlace(const QString& path, const QString& backupPath, const std::function<QByteArray()>& contents)
{
    const FileBytes old = readFileHead(path, std::numeric_limits<qint64>::max());
    if (old.error != 0)
        return old.error;
    QDir().mkpath(QFileInfo(backupPath).absolutePath());
    if (const int error = saveFileAtomically(backupPath, [&old] { return old.bytes; }); error != 0)
        return error;
    const QString marker = unfinishedInPlaceSaveMarker(backupPath);
    const QByteArray target = QFileInfo(path).absoluteFilePath().toUtf8();
    if (const int error = saveFileAtomically(marker, [&target] { return target; }); error != 0)
        return error;

    const QByteArray bytes = contents();
    const Descriptor file(::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC));
    if (file.get() < 0) {
        const int error = errno;
        QFile::remove(marker);
        return error;
    }
    int error = writeAll(file.get(), bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (error == 0 && ::ftruncate(file.get(), bytes.size()) != 0)
        error = errno;
    if (error == 0 && ::fsync(file.get()) != 0)
        error = errno;
    bool whole = error == 0;
    if (error != 0) {
        // Put the old bytes back, as far as they fit where the new ones did
        // not: the copy holds them whole either way.
        ::lseek(file.get(), 0, SEEK_SET);
        whole = writeAll(file.get(), old.bytes.constData(), static_cast<std::size_t>(old.bytes.size())) == 0
            && ::ftruncate(file.get(), old.bytes.size()) == 0 && ::fsync(file.get()) == 0;
    }
    // Mixed bytes keep the marker: the next start offers the copy.
    if (whole)
        QFile::remove(marker);
    return error;
}
