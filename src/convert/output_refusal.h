#pragma once

#include <QString>

// Why `output` may not be written for `input`, before anything is read, or
// nothing. An output is never the input itself, by whatever name or link it
// is reached; one that exists is replaced only when `mayReplace`.
QString outputRefusal(const QString& input, const QString& output, bool mayReplace);

// The text for an output that exists and may not be replaced.
QString outputExistsText();
