#include "core/picture_fit.h"

#include "core/defined_picture.h"
#include "core/editor_state.h"

#include <QPainter>
#include <algorithm>
#include <vector>

namespace {

// Source pixel under the centre of target pixel i, for `length` source
// pixels stretched over `target` pixels.
int sourceUnderCentre(int i, int length, int target)
{
    return static_cast<int>((2 * static_cast<qint64>(i) + 1) * length / (2 * static_cast<qint64>(target)));
}

QImage nearestPart(const QImage& picture, const QRect& source, QSize size)
{
    QImage scaled(size, picture.format());
    if (scaled.isNull())
        return {};
    std::vector<int> columns(static_cast<std::size_t>(size.width()));
    for (int x = 0; x < size.width(); ++x)
        columns[static_cast<std::size_t>(x)] = source.left() + sourceUnderCentre(x, source.width(), size.width());
    for (int y = 0; y < size.height(); ++y) {
        const int from = source.top() + sourceUnderCentre(y, source.height(), size.height());
        const auto* in = reinterpret_cast<const QRgb*>(picture.constScanLine(from));
        auto* out = reinterpret_cast<QRgb*>(scaled.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            out[x] = in[columns[static_cast<std::size_t>(x)]];
    }
    return scaled;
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

// a * canvasSize / b, rounded, and at least one pixel.
int scaledSide(int a, int b)
{
    return std::max(1, static_cast<int>((2 * static_cast<qint64>(a) * canvasSize + b) / (2 * static_cast<qint64>(b))));
}

} // namespace

QImage fitToCanvas(const QImage& picture, Fit fit)
{
    const QImage defined = definedPicture(picture);
    if (defined.isNull())
        return {};
    if (fit == Fit::None)
        return placedAtCorner(defined);
    return scaledPart(defined, defined.rect(), QSize(canvasSize, canvasSize), fit)
        .convertToFormat(QImage::Format_RGB32);
}

FramedArea framedArea(QSize size, Framing framing)
{
    const QRect whole(QPoint(0, 0), size);
    const QRect canvas(0, 0, canvasSize, canvasSize);
    const int width = size.width();
    const int height = size.height();
    switch (framing) {
    case Framing::Inside: {
        const QSize fitted = width >= height ? QSize(canvasSize, scaledSide(height, width))
                                             : QSize(scaledSide(width, height), canvasSize);
        const QPoint centred((canvasSize - fitted.width()) / 2, (canvasSize - fitted.height()) / 2);
        return {whole, QRect(centred, fitted)};
    }
    case Framing::Fill: {
        const int side = std::min(width, height);
        return {QRect((width - side) / 2, (height - side) / 2, side, side), canvas};
    }
    case Framing::Stretch:
        return {whole, canvas};
    case Framing::OwnSize:
        break;
    }
    return {whole, whole};
}

QImage scaledPart(const QImage& picture, const QRect& source, QSize size, Fit scaling)
{
    if (picture.isNull() || source.isEmpty() || size.isEmpty())
        return {};
    if (picture.depth() != 32)
        return scaledPart(picture.convertToFormat(QImage::Format_ARGB32), source, size, scaling);
    if (source.size() == size)
        return source == picture.rect() ? picture : picture.copy(source);
    if (scaling != Fit::Smooth)
        return nearestPart(picture, source, size);
    // Qt's smooth scaling averages every source pixel a target pixel covers
    // when shrinking, so a large photo does not shimmer. The part is scaled
    // where it lies in the picture's memory: a copy of a photo's square
    // would cost more than the scaling. Qt hands the pixels back unscaled
    // only at their own size, which is answered above; were it ever to, they
    // are copied before the picture they belong to can go.
    const QImage part(picture.constScanLine(source.top()) + source.left() * 4, source.width(), source.height(),
                      picture.bytesPerLine(), picture.format());
    QImage scaled = part.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (scaled.constBits() == part.constBits())
        scaled = scaled.copy();
    return scaled;
}
