#pragma once

// The converter's lines, written the same by both its programs: the Qt
// converter's report_lines.h hands its text here.

#include <string>

namespace direct {

// Writes "pelmora-convert: " and the line to `channel` in one write, so
// lines from different threads never mix; control characters as escapes,
// so that each line stays one line.
void writeLine(int channel, const std::string& line);

// The same to standard error.
void printLine(const std::string& line);

// Writes the text to standard output; returns 0 or the errno that kept it
// from being written.
int printOutput(const std::string& text);

} // namespace direct
