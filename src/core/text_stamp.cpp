#include "core/text_stamp.h"

#include "core/surface.h"

#include <QFontMetrics>

TextStampPicture textStampPicture(const QString& text, const QFont& font, Colour colour)
{
    // The stamp's own drawing, on a surface of another colour: every pixel
    // that takes the text's colour is one the stamp paints.
    const QFontMetrics metrics(aliasedFont(font));
    const QRect bounds = metrics.boundingRect(QRect(0, 0, 1 << 15, 1 << 15), Qt::AlignLeft | Qt::AlignTop, text);
    const int margin = metrics.height() / 2 + 1;
    const Colour other = (colour ^ 0xFFFFFF) & 0xFFFFFF;
    Surface drawn(bounds.right() + 1 + 2 * margin, bounds.bottom() + 1 + 2 * margin, 1.0, other);
    drawn.text(text, margin, margin, font, colour);

    QImage image(drawn.widthPixels(), drawn.heightPixels(), QImage::Format_ARGB32);
    const QRgb painted = toRgb(colour);
    const QImage& source = drawn.drawnImage();
    for (int y = 0; y < image.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* into = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            into[x] = fromRgb(from[x]) == fromRgb(painted) ? painted : 0;
    }
    return {image, margin};
}
