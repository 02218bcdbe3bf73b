#include "tools/drawing_tools.h"

void selectTool(EditorState& state, const QString& tool)
{
    state.drawTool = tool;
}

void canvasButtonDown(EditorState&, int, int, int) { }
void canvasMove(EditorState&, int, int, int) { }
