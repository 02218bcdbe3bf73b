#pragma once

#include <QString>

// Writes "pelmora-convert: " and the line to standard error in one write, so
// lines from different threads never mix. Control characters in it (a
// newline in a file name) are written as escapes such as \n, so that each
// line stays one line.
void printLine(const QString& line);

// Writes the text to standard output as it is; returns 0 or the errno that
// kept it from being written.
int printOutput(const QString& text);

// From here on only printLine reaches standard error. libpng prints its own
// complaint about a damaged PNG there ("libpng error: Read Error"), past Qt,
// where this program's line already says what is wrong with the file.
void keepStandardErrorForLines();
