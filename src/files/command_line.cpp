/*
 * Parses the editor's command line with QCommandLineParser into what it asks for: help, the
 * version, a message about a mistake, or the names of files to open. It then splits those names
 * into the one file to open and the rest. describeCommandLine sets up a parser the same way for
 * readCommandLine and for showHelpWithQtOptions. The second sets up a fresh parser because Qt's
 * process() prints the full help itself.
 */
#include "files/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdlib>

namespace {

struct CommandLineOptions {
    QCommandLineOption help;
    QCommandLineOption version;
};

CommandLineOptions describeCommandLine(QCommandLineParser& parser)
{
    parser.setApplicationDescription(
        QStringLiteral("A paint program for FS textures: 256 x 256 pixels in the 128 colours of the FS palette."));
    // "-name" is one unknown option, not the letters n, a, m and e, so that
    // the message about it names what was typed.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("files"),
        QStringLiteral("The texture (*.?af, *.r8, *.txr) or picture (PNG, BMP, ...) to open. The editor opens one "
                       "file at a time: further names are listed, not opened. Put -- before a name that starts "
                       "with a dash."),
        QStringLiteral("[--] [files...]"));
    return {help, version};
}

} // namespace

CommandLine readCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Only help and version are returned as options; help-all is looked up by its name.
    const auto [help, version] = describeCommandLine(parser);
    CommandLine read;
    const bool parsed = parser.parse(arguments);
    // The requests are tested before the parse result. Help, help-all or the version asked for
    // wins even when another part of the line failed to parse. The text for help-all stays empty
    // because showHelpWithQtOptions prints it.
    if (parser.isSet(QStringLiteral("help-all"))) {
        read.asked = CommandLine::Asked::HelpWithQtOptions;
    } else if (parser.isSet(help)) {
        read.asked = CommandLine::Asked::Help;
        read.text = parser.helpText();
    } else if (parser.isSet(version)) {
        read.asked = CommandLine::Asked::Version;
        read.text = QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion()
            + QLatin1Char('\n');
    } else if (!parsed) {
        // With no arguments at all the name falls back to pelmora; otherwise it is the last part
        // of the first argument, e.g. /usr/bin/pelmora gives pelmora.
        const QString program = arguments.isEmpty() ? QStringLiteral("pelmora") : QFileInfo(arguments[0]).fileName();
        read.asked = CommandLine::Asked::Mistake;
        read.text = QStringLiteral("%1: %2\nA file whose name starts with a dash opens after --: %1 -- -name.0af\n"
                                   "%1 --help lists the options.\n")
                        .arg(program, parser.errorText());
    } else {
        read.names = parser.positionalArguments();
    }
    return read;
}

void showHelpWithQtOptions(const QCoreApplication& application)
{
    QCommandLineParser parser;
    describeCommandLine(parser);
    // Qt alone knows its own options' help: it prints them and ends the
    // program.
    parser.process(application);
    std::exit(EXIT_SUCCESS);
}

StartupFiles startupFiles(const QStringList& names)
{
    if (names.isEmpty())
        return {};
    const QString joined = names.join(QLatin1Char(' '));
    // This needs at least two names. For example, my and file.0af join to "my file.0af", which
    // opens as one path with nothing listed. A single name is taken as given, whether or not it
    // exists.
    if (names.size() > 1 && QFileInfo::exists(joined))
        return {joined, {}};
    return {names.first(), names.mid(1)};
}
