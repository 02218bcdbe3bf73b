#pragma once

// The direct path's lines, as the Qt converter writes them (report_lines.h).

#include <string>

namespace direct {

// Writes "pelmora-convert: " and the line to standard error in one write, so
// lines from different threads never mix; control characters as escapes.
void printLine(const std::string& line);

// Writes the text to standard output; returns 0 or the errno that kept it
// from being written.
int printOutput(const std::string& text);

} // namespace direct
