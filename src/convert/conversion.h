#pragma once

#include "convert/base_texture.h"
#include "core/palette_snap.h"
#include "core/picture_fit.h"

#include <QString>
#include <QStringList>

// One file to convert and how.
struct Conversion {
    QString input;
    QString output;
    Fit fit = Fit::Smooth;
    SnapMethod method = SnapMethod::Nearest;
    bool force = false;
    BaseTexture base {}; // --base, shared by every conversion of a run
};

// What became of one file: `failure` is the line that says what failed and
// why (empty when the output was written), `notes` what was changed on the
// way (scenery bytes, colours outside the palette).
struct ConversionResult {
    QString failure;
    QStringList notes;
};

// Reads the input, takes it to the 256 x 256 FS indices every format goes
// through, and writes the output atomically. Nothing is written when anything
// fails, and an output that exists is replaced only with `force`.
ConversionResult convertFile(const Conversion& conversion);
