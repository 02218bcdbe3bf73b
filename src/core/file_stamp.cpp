/*
 * Gives a path's size and last-written time, only when it names a file.
 */
#include "core/file_stamp.h"

#include <QFileInfo>

std::optional<FileStamp> fileStampOf(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return std::nullopt;
    return FileStamp {file.size(), file.lastModified()};
}
