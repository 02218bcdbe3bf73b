#include "tools/gradient.h"

bool drawGradient(EditorState&, int, int)
{
    return false;
}
