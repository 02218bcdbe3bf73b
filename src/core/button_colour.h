#pragma once

#include "core/editor_state.h"

#include <optional>

// The colour a mouse button paints with: the primary colour for the left
// button alone, the secondary for the right alone, none for anything else.
inline std::optional<Colour> buttonColour(const ToolState& tool, int button)
{
    if (button == 1)
        return tool.primaryColour;
    if (button == 2)
        return tool.secondaryColour;
    return std::nullopt;
}
