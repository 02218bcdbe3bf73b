/*
 * Keeps in-place saves recoverable. Each save in place leaves a marker in the backup folder. The
 * marker's name is the backup's name plus a suffix, and its contents name the file being written.
 * At start-up, each marker found means that save never finished, and the user may copy the backup
 * back over that file.
 */
#include "files/unfinished_saves.h"

#include "files/file_access.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <limits>

namespace {

// Writes the copy's bytes over the file where it is: its folder may take no
// new file.
int putCopyBack(const QString& target, const QByteArray& bytes)
{
    QFile file(target);
    // errno is cleared before each call, so a value left over from earlier is never reported. If
    // the call fails but sets no errno, EACCES or EIO is used instead.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return errno != 0 ? errno : EACCES;
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush())
        return errno != 0 ? errno : EIO;
    return 0;
}

} // namespace

QString inPlaceBackupFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/backups");
}

void offerUnfinishedInPlaceSaves(EditorState& state)
{
    const QDir folder(inPlaceBackupFolder());
    for (const QString& name : folder.entryList({QLatin1Char('*') + unfinishedInPlaceSaveSuffix}, QDir::Files)) {
        const QString marker = folder.filePath(name);
        // The backup's path is the marker's path with the suffix cut off.
        const QString backup = marker.chopped(unfinishedInPlaceSaveSuffix.size());
        // The marker's bytes are the target's path, in UTF-8.
        const QString target = QString::fromUtf8(readFileHead(marker, 64 * 1024).bytes);
        const FileBytes copy = readFileHead(backup, std::numeric_limits<qint64>::max());
        // Asked once: whatever the answer, the marker goes.
        QFile::remove(marker);
        // With no target named, or a backup that cannot be read, nothing is asked. The marker is
        // already gone, so this save is never offered again, and the backup stays where it is.
        if (target.isEmpty() || copy.error != 0)
            continue;
        const MessageAnswer answer = state.services.dialogs.message(
            QStringLiteral("Pelmora Lite ended while it was saving over %1 in place, so the file may hold part of "
                           "the old texture and part of the new. The file as it was before that save is kept in "
                           "%2.  Put that copy back?")
                .arg(target, backup),
            QStringLiteral("Unfinished save"), MessageIcon::Question);
        if (answer != MessageAnswer::Yes)
            continue;
        // Success is silent and leaves the backup in place. Only a failure is reported, with the
        // backup's path so that the user can find it.
        if (const int error = putCopyBack(target, copy.bytes); error != 0) {
            state.services.dialogs.message(
                QStringLiteral("The copy could not be put back over %1: %2. It stays in %3.")
                    .arg(target, qt_error_string(error), backup),
                QStringLiteral("Unfinished save"), MessageIcon::Exclamation);
        }
    }
}
