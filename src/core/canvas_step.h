#pragma once

#include "core/surface.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <optional>

// One undoable change of the canvas: the pixels of the rectangle it changed,
// before and after, and both background pictures when it replaced the
// background. Nothing outside that rectangle is kept, so a stroke costs a few
// hundred bytes, not a copy of the canvas.
struct CanvasStep {
    QString name; // "Line", "Paste", a transformation's caption
    QPoint at;    // top-left of the changed rectangle
    Pixels before;
    Pixels after;
    struct Backgrounds {
        Pixels before;
        Pixels after;
    };
    std::optional<Backgrounds> backgrounds;

    void undo(Surface& canvas) const { apply(canvas, before, backgrounds ? &backgrounds->before : nullptr); }
    void redo(Surface& canvas) const { apply(canvas, after, backgrounds ? &backgrounds->after : nullptr); }
    // What the step holds in memory, pictures and bookkeeping together.
    qsizetype bytes() const;

private:
    void apply(Surface& canvas, const Pixels& pixels, const Pixels* background) const;
};
