#include "tools/readout_zoom.h"

void canvasReadout(EditorState&, int, int) { }
void fillZoomView(EditorState&, int, int) { }
void zoomViewMove(EditorState&, int, double, double) { }
