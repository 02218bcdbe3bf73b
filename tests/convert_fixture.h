#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

// What a run of pelmora-convert gave.
struct ConvertRun {
    int status = -1;
    QString out;
    QString err;
};

// Runs the real converter in a temporary folder, as a user would from a
// shell in that folder, and with no display to reach.
class ConvertTest : public ::testing::Test {
protected:
    // A build folder closed to other users keeps the converter from the
    // unprivileged reruns of these tests.
    void SetUp() override
    {
        if (::access(PELMORA_CONVERT, X_OK) != 0)
            GTEST_SKIP() << "this user cannot run " PELMORA_CONVERT;
    }

    QString path(const QString& name) const { return folder.filePath(name); }

    QString write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        EXPECT_EQ(file.write(bytes), bytes.size()) << name.toStdString();
        return name;
    }

    QByteArray read(const QString& name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    ConvertRun convert(const QStringList& arguments) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            environment.remove(QString::fromLatin1(name));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(folder.path());
        process.start(QStringLiteral(PELMORA_CONVERT), arguments);
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
            return {};
        // libpng writes its own lines to standard error, which the converter
        // silences except in sanitizer builds; they are not the converter's.
        QStringList errors = QString::fromUtf8(process.readAllStandardError()).split(QLatin1Char('\n'));
        errors.removeIf([](const QString& line) { return line.startsWith(QLatin1String("libpng ")); });
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                errors.join(QLatin1Char('\n'))};
    }

    // Every file under the folder with its length, to show that a run left
    // nothing behind: no partial, empty or temporary file.
    QStringList listing() const
    {
        QStringList files;
        QDirIterator it(folder.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            files << QDir(folder.path()).relativeFilePath(it.filePath()) + QLatin1Char(' ')
                    + QString::number(it.fileInfo().size());
        }
        files.sort();
        return files;
    }

    QTemporaryDir folder;
};
