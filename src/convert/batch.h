#pragma once

#include "convert/conversion.h"
#include "convert/convert_options.h"

#include <vector>

// One input of a batch: the conversion to run, or the line that says why it
// cannot run at all (its output name could not be made, or another input
// already takes it).
struct BatchItem {
    Conversion conversion;
    QString failure;
};

// The inputs of the command line with their outputs, each merged with `base`
// when it is not null.
std::vector<BatchItem> planBatch(const ConvertOptions& options, const BaseTexture& base = {});

struct BatchOutcome {
    int converted = 0;
    int failed = 0;
};

// Converts every item, on as many threads as the machine has cores, and
// writes each file's failure or notes to standard error in the order of the
// inputs (notes not when `quiet`).
BatchOutcome runBatch(const std::vector<BatchItem>& items, bool quiet);
