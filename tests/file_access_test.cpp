#include "files/file_access.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A file made only where no file is: one that another program makes while
// the bytes are being written keeps its name and its bytes, and nothing of
// the refused write is left behind.
TEST(CreateFileAtomically, MakesANewFileAndNeverTakesANameTakenMeanwhile)
{
    QTemporaryDir folder;
    const QString fresh = folder.filePath(QStringLiteral("fresh.oaf"));
    EXPECT_EQ(createFileAtomically(fresh, [] { return QByteArray("new"); }), 0);
    EXPECT_EQ(contentsOf(fresh), "new");
    EXPECT_TRUE(QFile::permissions(fresh) & QFile::WriteOwner);

    EXPECT_EQ(createFileAtomically(fresh, [] { return QByteArray("again"); }), EEXIST);
    EXPECT_EQ(contentsOf(fresh), "new");

    const QString raced = folder.filePath(QStringLiteral("raced.oaf"));
    const int error = createFileAtomically(raced, [&raced] {
        QFile other(raced);
        other.open(QIODevice::WriteOnly);
        other.write("theirs");
        return QByteArray("ours");
    });
    EXPECT_EQ(error, EEXIST);
    EXPECT_EQ(contentsOf(raced), "theirs");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral("fresh.oaf"), QStringLiteral("raced.oaf")}));

    EXPECT_EQ(createFileAtomically(folder.filePath(QStringLiteral("gone/x.oaf")), [] { return QByteArray("x"); }),
              ENOENT);
}

// A save killed part-way leaves the old file and nothing else: while the new
// bytes are written, the file that holds them has no name in the folder, for
// names of every length (QSaveFile's own temporary name does not fit beside
// the longest).
TEST(SaveFileAtomically, TheNewBytesHaveNoNameUntilTheyAreWhole)
{
    QTemporaryDir folder;
    for (const int length : {10, 250, 255}) {
        SCOPED_TRACE(length);
        const QString path = folder.filePath(QString(length - 3, QLatin1Char('n')) + QStringLiteral(".r8"));
        for (const bool overOldFile : {false, true}) {
            const QStringList before = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
            QStringList during;
            const int error = saveFileAtomically(path, [&] {
                during = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
                return QByteArray("bytes");
            });
            ASSERT_EQ(error, 0);
            EXPECT_EQ(during, before) << (overOldFile ? "over an old file" : "a new file");
            EXPECT_EQ(contentsOf(path), "bytes");
        }
        QFile::remove(path);
    }
}

} // namespace
