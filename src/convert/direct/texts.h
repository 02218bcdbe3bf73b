#pragma once

// The converter's own words for what it found, for both of its programs:
// the direct path writes them itself, and the Qt converter's texts
// (convert_texts.h) are these very strings.

#include "core/intake_choice.h"

#include <cstdint>
#include <string>

namespace direct {

// 65535 as "65,535".
std::string groupedNumber(std::int64_t number);

// "not a texture: 65,535 bytes, expected 65,536"
std::string notATextureText(std::int64_t length);

// What the editor's warning says on opening a texture with scenery bytes.
std::string sceneryNote(std::int64_t bytes);

// "1,024 pixels had colours from outside the FS palette; dithered with palette colours"
std::string outsideColoursNote(std::int64_t pixels, SnapMethod method);

// "plane.oaf: cannot write out/plane.oaf.png: Permission denied"
std::string cannotWriteText(const std::string& input, const std::string& output, const std::string& why);

// "3 files converted" or "2 of 3 files converted, 1 failed".
std::string summaryText(int converted, int failed);

// The system's message for an errno, as Qt gives it (qt_error_string).
std::string errorText(int error);

// The text for an output that exists and may not be replaced.
std::string outputExistsText();

} // namespace direct
