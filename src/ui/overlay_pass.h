#pragma once

// A view of the canvas paints what it draws over the canvas in two passes,
// so that marks of its own (a magnifier's pixel grid) can go between them:
// first the pixels the canvas would have (the pending shape, a floating
// picture), which the marks then cover as they cover the canvas's own; then
// the outlines (the selection's, the brush's), which no mark may hide.
enum class OverlayPass { Pixels, Outlines };
