#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// How a file stood on disk when the editor last read or wrote it: its size
// and the time it was last written. Another program that saves the file
// changes one or both.
struct FileStamp {
    qint64 size = 0;
    QDateTime modified;

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The file's stamp now; nothing when it cannot be had (gone, not a file).
std::optional<FileStamp> fileStampOf(const QString& path);
