#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

// What the editor's command line asks for: a window (with files to open),
// or a text printed instead of one.
struct CommandLine {
    enum class Asked { Window, Help, HelpWithQtOptions, Version, Mistake };
    Asked asked = Asked::Window;
    // The usage or the version for standard output, or what is wrong with
    // the command line for standard error.
    QString text;
    // The names of the files to open, as given.
    QStringList names;
};

// Reads the arguments, the program's own name first.
CommandLine readCommandLine(const QStringList& arguments);

// --help-all: prints the usage with Qt's own options and ends the program.
[[noreturn]] void showHelpWithQtOptions(const QCoreApplication& application);

// The files the names on the command line ask for. The editor opens one file
// at a time: the first name is opened and the rest are listed for the user.
// Several names that, joined by spaces, name a file that exists are that one
// file: a path with spaces given without quotes.
struct StartupFiles {
    QString path;
    QStringList notOpened;
};
StartupFiles startupFiles(const QStringList& names);
