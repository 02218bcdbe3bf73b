#pragma once

#include "core/palette_snap.h"
#include "core/picture_fit.h"

#include <QString>
#include <QStringList>

// What the command line asks for, once it has been checked.
struct ConvertOptions {
    QStringList inputs;
    QString output; // -o: the one input's output file
    QString to; // --to: the output format for every input, in lower case
    QString outDir; // --out-dir: where --to's outputs go; empty for beside each input
    QString base; // --base: the texture whose indices stay where the colour is unchanged
    Fit fit = Fit::Smooth;
    SnapMethod method = SnapMethod::Nearest;
    bool force = false;
    bool quiet = false;
    int thumbnailSize = 0; // --thumbnail: inputs holds the texture, output the PNG
};

enum class CommandAction {
    Convert,
    Thumbnail,
    Print, // --help or --version: `text` goes to standard output
    UsageError, // `text` says what is wrong
};

struct ParsedCommandLine {
    CommandAction action = CommandAction::UsageError;
    ConvertOptions options;
    QString text;
};

// `arguments` as main() received them, the program's own name first.
ParsedCommandLine parseCommandLine(const QStringList& arguments);
