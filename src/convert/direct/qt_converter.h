#pragma once

// The Qt converter (pelmora-convert-qt): the whole converter, which reads
// every picture Qt reads and every option, and says what is wrong with a
// command line or a file. The direct path hands it every run it does not do
// alone, with the command line as it came.

namespace direct {

// Runs the Qt converter in this process's place; returns only when it cannot
// be started, with the exit status after saying so.
int runQtConverter(char* arguments[]);

} // namespace direct
