#pragma once

// The conversions the direct path does alone: textures to PNG, bitmaps and
// textures, and the pictures it reads (picture_indices.h) to the same, with
// the Qt converter's notes, failures and summary.

#include "convert/direct/command_line.h"

#include <optional>

namespace direct {

// Checks every input and output before it writes anything: a run that could
// fail at any of them, or that holds a picture the direct path does not
// read, gives nothing, for the Qt converter to run and say why. Otherwise
// it converts them all, on every core, and gives the exit status. What
// still fails then (a disk that fills up, a file changed meanwhile) gets its
// line; a run of one file gives nothing then too, having written nothing.
std::optional<int> runDirectConversions(const DirectCommand& command);

// The same for --thumbnail.
std::optional<int> runDirectThumbnail(const DirectCommand& command);

} // namespace direct
