#pragma once

#include <QString>
#include <array>

// The tools a canvas click can go to. The canvas dispatcher switches over
// every one of them, so a new tool that is not handled is a compiler warning.
enum class Tool { Draw, Line, Circle, FillCircle, Box, BoxFill, Text, Gradient, Change, Zoom };

inline constexpr std::array allTools {Tool::Draw,    Tool::Line, Tool::Circle,   Tool::FillCircle,
                                      Tool::Box,     Tool::BoxFill, Tool::Text, Tool::Gradient,
                                      Tool::Change,  Tool::Zoom};

// The name a tool shows wherever it is named to the user.
inline QString toolName(Tool tool)
{
    switch (tool) {
    case Tool::Draw: return QStringLiteral("Draw");
    case Tool::Line: return QStringLiteral("Line");
    case Tool::Circle: return QStringLiteral("Circle");
    case Tool::FillCircle: return QStringLiteral("Fill Circle");
    case Tool::Box: return QStringLiteral("Box");
    case Tool::BoxFill: return QStringLiteral("Box Fill");
    case Tool::Text: return QStringLiteral("Text");
    case Tool::Gradient: return QStringLiteral("Gradient");
    case Tool::Change: return QStringLiteral("Change");
    case Tool::Zoom: return QStringLiteral("Zoom");
    }
    return {};
}
