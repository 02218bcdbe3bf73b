#include "ops/clipboard.h"

void copyCommand(EditorState&) { }
void pasteCommand(EditorState&) { }
