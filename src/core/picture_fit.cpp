#include "core/picture_fit.h"

#include "core/defined_picture.h"
#include "core/editor_state.h"

#include <QPainter>

namespace {

// Source pixel under the centre of canvas pixel i, for a source of `length`
// pixels stretched over the canvas.
int sourceUnderCentre(int i, int length)
{
    return static_cast<int>((2 * static_cast<qint64>(i) + 1) * length / (2 * canvasSize));
}

QImage nearestFit(const QImage& picture)
{
    QImage fitted(canvasSize, canvasSize, QImage::Format_RGB32);
    for (int y = 0; y < canvasSize; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(picture.constScanLine(sourceUnderCentre(y, picture.height())));
        auto* out = reinterpret_cast<QRgb*>(fitted.scanLine(y));
        for (int x = 0; x < canvasSize; ++x)
            out[x] = in[sourceUnderCentre(x, picture.width())];
    }
    return fitted;
}

QImage placedAtCorner(const QImage& picture)
{
    QImage placed(canvasSize, canvasSize, QImage::Format_RGB32);
    placed.fill(Qt::white);
    QPainter painter(&placed);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, picture);
    return placed;
}

} // namespace

QImage fitToCanvas(const QImage& picture, Fit fit)
{
    const QImage defined = definedPicture(picture);
    if (defined.isNull())
        return {};
    switch (fit) {
    case Fit::Smooth:
        // Qt's smooth scaling averages every source pixel a canvas pixel
        // covers when shrinking, so a large photo does not shimmer.
        return defined.scaled(canvasSize, canvasSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB32);
    case Fit::Nearest:
        return nearestFit(defined);
    case Fit::None:
        break;
    }
    return placedAtCorner(defined);
}
