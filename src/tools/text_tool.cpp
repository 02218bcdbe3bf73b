#include "tools/text_tool.h"

void startText(EditorState&, int, int) { }
void stampText(EditorState&) { }
void textTyped(EditorState&, const QString&) { }
void applyFont(EditorState&, const QFont&) { }
