#include "core/canvas_step.h"

namespace {

// A QImage's pixels plus its own record; a null image holds nothing.
qsizetype imageBytes(const QImage& image)
{
    return image.isNull() ? 0 : image.sizeInBytes() + qsizetype(sizeof(QImage)) + 64;
}

qsizetype imageBytes(const Pixels& pixels)
{
    return imageBytes(pixels.colours) + imageBytes(pixels.repeats);
}

} // namespace

void CanvasStep::apply(Surface& canvas, const Pixels& pixels, const Pixels* background) const
{
    // The background goes first: setting it repaints the whole canvas, and
    // the step's pixels (then the whole canvas) lie on top of it.
    if (background)
        canvas.setBackground(*background);
    canvas.drawPixels(pixels, pixels.rect(), at);
}

qsizetype CanvasStep::bytes() const
{
    qsizetype total = qsizetype(sizeof(CanvasStep)) + name.capacity() * qsizetype(sizeof(QChar))
        + imageBytes(before) + imageBytes(after);
    if (backgrounds)
        total += imageBytes(backgrounds->before) + imageBytes(backgrounds->after);
    return total;
}
