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

} // namespace
