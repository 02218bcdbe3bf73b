/*
 * Turns the Qt converter's command line into checked options or a usage error. parseCommandLine
 * declares every option on a QCommandLineParser and answers --help and --version first. It then
 * copies the values into ConvertOptions and branches. --thumbnail goes to thumbnailCommand, which
 * takes its two positional files itself. Otherwise the inputs are checked, and destinationError
 * requires exactly one of -o and --to. Every refusal returns CommandAction::UsageError with the
 * text to print and default options.
 */
#include "convert/convert_options.h"

#include "convert/file_kinds.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <optional>

namespace {

const QString programName = QStringLiteral("pelmora-convert");

// On a usage error the options are left default; only the text is used.
ParsedCommandLine usageError(const QString& text) { return {CommandAction::UsageError, {}, text}; }

QString helpText(const QCommandLineParser& parser)
{
    // Without an application object the parser cannot know the program's name.
    QString text = parser.helpText();
    text.replace(QStringLiteral("<executable_name>"), programName);
    return text;
}

// A file whose name starts with a dash reads as options; say how to name it.
QString dashedFileHint(const QStringList& arguments)
{
    // mid(1) skips the program's own name. The first dashed argument that names an existing file
    // gets the hint: a file called -x.png is given as an unknown option, and the message then says
    // to put -- before it.
    for (const QString& argument : arguments.mid(1)) {
        if (argument.startsWith(QLatin1Char('-')) && QFileInfo::exists(argument))
            return QStringLiteral(" (for the file %1, put -- before it)").arg(argument);
    }
    return {};
}

// Compares lower-case names only. The caller lowers the value first, so SMOOTH is accepted, and
// anything else comes back as nullopt.
std::optional<Fit> fitNamed(const QString& name)
{
    if (name == QStringLiteral("smooth"))
        return Fit::Smooth;
    if (name == QStringLiteral("nearest"))
        return Fit::Nearest;
    if (name == QStringLiteral("none"))
        return Fit::None;
    return std::nullopt;
}

// options arrives by value and the size and files are filled into that copy. The size must be an
// integer of at least 1: "0" and "-5" fail the range test, and "64px" fails toInt.
ParsedCommandLine thumbnailCommand(const QCommandLineParser& parser, const QString& sizeText, ConvertOptions options)
{
    bool number = false;
    options.thumbnailSize = sizeText.toInt(&number);
    if (!number || options.thumbnailSize < 1)
        return usageError(QStringLiteral("--thumbnail takes a size in pixels, not \"%1\"").arg(sizeText));
    const QStringList files = parser.positionalArguments();
    if (files.size() != 2)
        return usageError(QStringLiteral("--thumbnail takes a size, a texture and the PNG to write"));
    // The two positional files already are input and output, so any other destination would
    // conflict with them.
    if (!options.output.isEmpty() || !options.to.isEmpty() || !options.outDir.isEmpty())
        return usageError(QStringLiteral("--thumbnail names its own output; leave out -o, --to and --out-dir"));
    if (!options.base.isEmpty())
        return usageError(QStringLiteral("--thumbnail shows the texture as it is; leave out --base"));
    options.inputs = {files[0]};
    options.output = files[1];
    return {CommandAction::Thumbnail, options, {}};
}

// Where the converted files go: one output file, or a format for them all.
QString destinationError(const ConvertOptions& options)
{
    // Exactly one of -o and --to must be given; what is checked next depends on which one it is.
    if (!options.output.isEmpty() && !options.to.isEmpty())
        return QStringLiteral("give either -o or --to, not both");
    if (options.output.isEmpty() && options.to.isEmpty())
        return QStringLiteral("say what to write: -o FILE for one input, or --to FORMAT");
    // -o needs a single input and an output name whose ending fileKind recognises, since the
    // format is taken from that ending.
    if (!options.output.isEmpty()) {
        if (options.inputs.size() > 1)
            return QStringLiteral("-o names the output of one input; for %1 inputs use --to and --out-dir")
                .arg(options.inputs.size());
        if (fileKind(options.output) == FileKind::Unknown)
            return QStringLiteral("cannot tell a format from the name %1: end it in %2")
                .arg(options.output, knownEndings());
    } else if (!isOutputFormat(options.to)) {
        // to was lower-cased when it was read, so --to PNG passes as png.
        return QStringLiteral("--to takes png, bmp, r8, txr, oaf (or another .?af), af or texture, not \"%1\"")
            .arg(options.to);
    }
    return {};
}

} // namespace

// Declares the options, parses, then checks the options in a fixed order. Help and version win
// over everything parsed. --base and --fit are checked before the thumbnail branch, so both
// branches share those errors. Inputs and destinations are checked last.
ParsedCommandLine parseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Converts FS textures to pictures and back, and makes thumbnails of textures.\n"
                       "Textures are named *.?af, *.r8 or *.txr; pictures are written as *.png or *.bmp,\n"
                       "and read in any format Qt reads (PNG, BMP, JPEG, GIF, ...). Pictures going into a\n"
                       "texture are fitted to 256 x 256 and snapped to the FS palette; an indexed picture\n"
                       "in the FS palette keeps its indices. An output that exists is replaced only with\n"
                       "--force. Exit status: 0 when every file converted, 1 when any failed, 2 for a\n"
                       "command line that cannot be followed."));
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("Write the one INPUT's conversion to FILE."),
                                    QStringLiteral("FILE"));
    const QCommandLineOption to(
        QStringLiteral("to"),
        QStringLiteral("Convert every INPUT to FORMAT: png, bmp, r8, txr, a texture ending such as oaf, "
                       "af (keeps the .?af that a name such as plane.oaf.png carries) or texture (keeps any "
                       "texture ending)."),
        QStringLiteral("FORMAT"));
    const QCommandLineOption outDir(QStringLiteral("out-dir"),
                                    QStringLiteral("Write --to's outputs into DIR (default: beside each input)."),
                                    QStringLiteral("DIR"));
    const QCommandLineOption dither(QStringLiteral("dither"),
                                    QStringLiteral("Snap pictures to the palette with error diffusion."));
    // With the default value, value(fit) gives smooth when --fit is absent, so fitNamed always has
    // a name to match.
    const QCommandLineOption fit(QStringLiteral("fit"),
                                 QStringLiteral("How a picture of another size fills 256 x 256: smooth, nearest "
                                                "or none (placed at the top-left). Default: smooth."),
                                 QStringLiteral("HOW"), QStringLiteral("smooth"));
    const QCommandLineOption force(QStringLiteral("force"), QStringLiteral("Replace output files that exist."));
    const QCommandLineOption quiet({QStringLiteral("q"), QStringLiteral("quiet")},
                                   QStringLiteral("Report failures only."));
    const QCommandLineOption thumbnail(QStringLiteral("thumbnail"),
                                       QStringLiteral("Write a PNG of at most SIZE x SIZE pixels of the texture "
                                                      "INPUT to OUTPUT (for file managers)."),
                                       QStringLiteral("SIZE"));
    const QCommandLineOption base(
        QStringLiteral("base"),
        QStringLiteral("Merge each INPUT with the texture it was made from: every pixel whose colour is "
                       "the one TEXTURE shows there keeps TEXTURE's index (indices 122 to 127 repeat the "
                       "colours of lower ones), and only the pixels that changed are matched to the palette."),
        QStringLiteral("TEXTURE"));
    parser.addOptions({output, to, outDir, dither, fit, force, quiet, thumbnail, base});
    // Qt's own help option would also offer the options of an application
    // object, which this program does not make.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version."));
    parser.addOptions({help, version});
    parser.addPositionalArgument(QStringLiteral("INPUT"), QStringLiteral("Textures or pictures to convert."),
                                 QStringLiteral("INPUT..."));

    // An unknown option or a missing value stops parsing here. The dash hint is appended when such
    // an argument is an existing file.
    if (!parser.parse(arguments))
        return usageError(parser.errorText() + dashedFileHint(arguments));
    // Help is answered before the inputs are checked, so --help alone prints help rather than "no
    // input files".
    if (parser.isSet(help))
        return {CommandAction::Print, {}, helpText(parser)};
    if (parser.isSet(version))
        return {CommandAction::Print, {}, programName + QStringLiteral(" ") + QStringLiteral(PELMORA_VERSION) + '\n'};

    ConvertOptions options;
    options.output = parser.value(output);
    // to is lower-cased once here, so every later check compares it with lower-case formats.
    options.to = parser.value(to).toLower();
    options.outDir = parser.value(outDir);
    options.method = parser.isSet(dither) ? SnapMethod::Dither : SnapMethod::Nearest;
    options.force = parser.isSet(force);
    options.quiet = parser.isSet(quiet);
    options.base = parser.value(base);
    // isSet tells --base given an empty value apart from no --base at all, whose value is also
    // empty.
    if (parser.isSet(base) && options.base.isEmpty())
        return usageError(
            QStringLiteral("--base takes the texture the inputs were made from, not an empty name"));
    // The value is lowered for matching, but the error quotes it as typed.
    const std::optional<Fit> fitChosen = fitNamed(parser.value(fit).toLower());
    if (!fitChosen)
        return usageError(QStringLiteral("--fit takes smooth, nearest or none, not \"%1\"").arg(parser.value(fit)));
    options.fit = *fitChosen;

    // A thumbnail branches off before the input checks, because it reads its positional files
    // itself.
    if (parser.isSet(thumbnail))
        return thumbnailCommand(parser, parser.value(thumbnail), options);

    options.inputs = parser.positionalArguments();
    if (options.inputs.isEmpty())
        return usageError(QStringLiteral("no input files"));
    // --out-dir only places --to's outputs, so it is refused without --to even when -o is given.
    if (!options.outDir.isEmpty() && options.to.isEmpty())
        return usageError(QStringLiteral("--out-dir goes with --to; -o names the whole output path"));
    if (const QString error = destinationError(options); !error.isEmpty())
        return usageError(error);
    return {CommandAction::Convert, options, {}};
}
