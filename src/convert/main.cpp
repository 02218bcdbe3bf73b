// pelmora-convert-qt: the whole converter, which pelmora-convert runs for
// every run it does not do alone (direct/main.cpp): pictures of every format
// Qt reads, --base, --help, and every command line or file it has to say
// something about. It needs no display: it links the logic library alone and
// makes no application object: it would need none of what one sets up, and a
// script that converts one file at a time pays for every start.

#include "convert/base_texture.h"
#include "convert/batch.h"
#include "convert/convert_options.h"
#include "convert/convert_texts.h"
#include "convert/file_kinds.h"
#include "convert/report_lines.h"
#include "convert/thumbnail.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

namespace {

constexpr int converted = 0;
constexpr int someFailed = 1;
constexpr int usageError = 2;

bool onlyTextures(const QStringList& inputs)
{
    return std::all_of(inputs.cbegin(), inputs.cend(),
                       [](const QString& input) { return fileKind(input) == FileKind::Texture; });
}

int convert(const ConvertOptions& options)
{
    // The base is read once, before any output is written: one that cannot
    // serve leaves every output unwritten.
    BaseRead base;
    if (!options.base.isEmpty()) {
        base = readBaseTexture(options.base);
        if (!base.failure.isEmpty()) {
            printLine(unusableBaseText(options.base, base.failure));
            return someFailed;
        }
        if (!options.quiet) {
            for (const QString& note : base.notes)
                printLine(options.base + QStringLiteral(": ") + note);
        }
    }
    const BatchOutcome outcome = runBatch(planBatch(options, base.base), options.quiet);
    if (!options.quiet) {
        if (const int error = printOutput(summaryText(outcome.converted, outcome.failed) + QLatin1Char('\n'));
            error != 0) {
            // A script reading the summary would take silence for success.
            printLine(QStringLiteral("cannot write the summary: ") + qt_error_string(error));
            return someFailed;
        }
    }
    return outcome.failed == 0 ? converted : someFailed;
}

int thumbnail(const ConvertOptions& options)
{
    const QString failure
        = writeThumbnail(options.thumbnailSize, options.inputs.constFirst(), options.output, options.force);
    if (failure.isEmpty())
        return converted;
    printLine(failure);
    return someFailed;
}

} // namespace

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    const ParsedCommandLine parsed = parseCommandLine(arguments);
    const bool readsPictures = parsed.action == CommandAction::Convert && !onlyTextures(parsed.options.inputs);
    if (readsPictures) {
        // Qt's readers and libpng speak of a damaged picture on standard
        // error in their own words; the file's one line says it in this
        // program's.
        keepStandardErrorForLines();
    } else {
        // Qt's image plugins (JPEG, GIF, ...) serve only to read pictures:
        // PNG and BMP are built into Qt, for reading and writing. Looking for
        // the plugins reads their folder and loads some of them, a cost every
        // run would pay, so a run that reads no picture goes without them.
        QCoreApplication::setLibraryPaths({});
    }

    switch (parsed.action) {
    case CommandAction::Print:
        return printOutput(parsed.text) == 0 ? converted : someFailed;
    case CommandAction::UsageError:
        printLine(parsed.text);
        printLine(QStringLiteral("see pelmora-convert --help"));
        return usageError;
    case CommandAction::Thumbnail:
        return thumbnail(parsed.options);
    case CommandAction::Convert:
        break;
    }
    return convert(parsed.options);
}
