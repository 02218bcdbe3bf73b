#pragma once

#include <QString>
#include <array>

// The tools a canvas click can go to. The canvas dispatcher switches over
// every one of them, so a new tool that is not handled is a compiler warning.
enum class Tool { Draw, Line, Circle, FillCircle, Box, BoxFill, Text, Gradient, Change, Zoom, Fill, Pick, Select };

// One row per tool: what it is called, the single key that chooses it, and
// the icon its tool bar button shows. The Tools menu, the tool bar, the
// form's tool buttons and the keyboard help all follow this table.
struct ToolRow {
    Tool tool;
    const char* name;    // the tool as its button selects it ("Box Fill")
    const char* caption; // the tool as buttons, menus and the history show it ("Fill Box")
    const char* key;     // a QKeySequence in portable text ("Shift+B")
    const char* icon;    // the icon's name among the tool icons
};

// In the order the Tools menu and the tool bar list them.
inline constexpr std::array allTools {
    ToolRow {Tool::Select, "Select", "Select", "M", "select"},
    ToolRow {Tool::Draw, "Draw", "Draw", "D", "draw"},
    ToolRow {Tool::Line, "Line", "Line", "L", "line"},
    ToolRow {Tool::Box, "Box", "Box", "B", "box"},
    ToolRow {Tool::BoxFill, "Box Fill", "Fill Box", "Shift+B", "box-fill"},
    ToolRow {Tool::Circle, "Circle", "Circle", "C", "circle"},
    ToolRow {Tool::FillCircle, "Fill Circle", "Fill Circle", "Shift+C", "fill-circle"},
    ToolRow {Tool::Gradient, "Gradient", "Gradient", "G", "gradient"},
    ToolRow {Tool::Change, "Change", "Change", "H", "change"},
    ToolRow {Tool::Fill, "Fill", "Fill", "F", "fill"},
    ToolRow {Tool::Pick, "Pick", "Pick", "I", "pick"},
    ToolRow {Tool::Zoom, "Zoom", "Zoom", "Z", "zoom"},
    ToolRow {Tool::Text, "Text", "Text", "T", "text"},
};

inline constexpr const ToolRow& toolRow(Tool tool)
{
    for (const ToolRow& row : allTools)
        if (row.tool == tool)
            return row;
    return allTools.front();
}

// The tool's own name, which the form's buttons select.
inline QString toolName(Tool tool)
{
    return QString::fromLatin1(toolRow(tool).name);
}

// What the tool is called on its buttons and menu items and in the history
// ("Undo Fill Box").
inline QString toolCaption(Tool tool)
{
    return QString::fromLatin1(toolRow(tool).caption);
}

// Whether the tool's second click finishes a shape whose first click is
// pending, so that the shape follows the pointer in between.
inline constexpr bool isTwoPointTool(Tool tool)
{
    switch (tool) {
    case Tool::Line:
    case Tool::Box:
    case Tool::BoxFill:
    case Tool::Circle:
    case Tool::FillCircle:
    case Tool::Gradient:
        return true;
    default:
        return false;
    }
}
