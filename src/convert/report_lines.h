#pragma once

#include <QString>

// Writes "pelmora-convert: " and the line to standard error, whole, so lines
// from different threads never mix.
void printLine(const QString& line);

// Writes the text to standard output as it is.
void printOutput(const QString& text);
