/*
 * Makes a stamp's picture by drawing the text on a surface of the complementary colour, then
 * keeping only the pixels that took the text's colour and making all others transparent. The
 * surface spans the text's bounds plus a margin on each side, cut off at the room plus one margin.
 */
#include "core/text_stamp.h"

#include "core/surface.h"

#include <QFontMetrics>
#include <algorithm>

TextStampPicture textStampPicture(const QString& text, const QFont& font, Colour colour, QSize room)
{
    // The stamp's own drawing, on a surface of another colour: every pixel
    // that takes the text's colour is one the stamp paints.
    const QFontMetrics metrics(aliasedFont(font));
    const int margin = metrics.height() / 2 + 1;
    const QRect bounds = metrics.boundingRect(QRect(0, 0, 1 << 15, 1 << 15), Qt::AlignLeft | Qt::AlignTop,
                                              linesReaching(text, metrics, room.height() + margin));
    // The complement in the low 24 bits never equals the colour itself. For example, 0x000000
    // gives 0xFFFFFF.
    const Colour other = (colour ^ 0xFFFFFF) & 0xFFFFFF;
    // For example, with the bounds' right edge at 99 and a margin of 9, the width is 118, or 59 if
    // the room is 50 wide; it is never below 1.
    const int width = std::max(1, std::min(bounds.right() + 1 + 2 * margin, room.width() + margin));
    const int height = std::max(1, std::min(bounds.bottom() + 1 + 2 * margin, room.height() + margin));
    Surface drawn(width, height, 1.0, other);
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
