/*
 * Holds the Text tool's pending text in the tool state: starting places it and opens entry, typing
 * updates both entry and preview, and stamping writes the entry to the canvas and closes entry.
 */
#include "tools/text_tool.h"

void startText(EditorState& state, int x, int y)
{
    TextTool& text = state.tool.text;
    // A new start drops any text previewed before.
    text.preview.clear();
    text.position = {x, y};
    text.pending = true;
    text.entryEnabled = true;
}

void stampText(EditorState& state)
{
    TextTool& text = state.tool.text;
    // Until a colour is first picked the canvas writes in the toolkit's
    // default text colour.
    const Colour colour = text.foreColour.value_or(classicBlack);
    state.document.canvas.text(text.entry, text.position.x(), text.position.y(), text.font, colour);
    text.pending = false;
    // Cleared after writing, so the next text starts empty.
    text.entry.clear();
    text.entryEnabled = false;
}

void textTyped(EditorState& state, const QString& entry)
{
    state.tool.text.entry = entry;
    state.tool.text.preview = entry;
}

void applyFont(EditorState& state, const QFont& font)
{
    state.tool.text.font = font;
}
