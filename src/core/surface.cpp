#include "core/surface.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <new>
#include <utility>

Surface::Surface(int widthPixels, int heightPixels, double unitsPerPixel, Colour backColour)
    : Surface(QImage(widthPixels, heightPixels, QImage::Format_RGB32), unitsPerPixel, backColour)
{
    m_image.fill(toRgb(backColour));
}

Surface::Surface(QImage image, double unitsPerPixel, Colour backColour)
    : m_image(std::move(image))
    , m_unitsPerPixel(unitsPerPixel)
    , m_pixelsPerUnit(1.0 / unitsPerPixel)
    , m_backColour(backColour)
    , m_unshownArea(m_image.rect())
{
}

Surface Surface::overlay(int widthPixels, int heightPixels)
{
    // Drawing writes opaque pixels; all else stays see-through. See-through
    // is all zeros, as memory comes from the system: taken that way, it needs
    // no filling, and the pages that nothing is drawn on are never touched.
    const qsizetype bytesPerLine = qsizetype {widthPixels} * 4;
    void* zeros = std::calloc(static_cast<std::size_t>(bytesPerLine * heightPixels), 1);
    if (!zeros)
        throw std::bad_alloc();
    return Surface(QImage(static_cast<uchar*>(zeros), widthPixels, heightPixels, bytesPerLine,
                          QImage::Format_ARGB32, [](void* data) { std::free(data); }, zeros),
                   1.0, classicWhite);
}

void Surface::erase(const QRect& area)
{
    fillRect(area.left(), area.top(), area.right(), area.bottom(), isOverlay() ? Ink {0u, 0} : inkOf(m_backColour));
}

int Surface::toPixel(double units) const
{
    // The small bias keeps exact multiples (225 twips = 15 pixels) from
    // falling one pixel short through rounding of the scale.
    const double scaled = units * m_pixelsPerUnit + 1e-9;
    // Rounds down like std::floor, in fewer steps: a zoom converts
    // tens of thousands of positions.
    const int truncated = static_cast<int>(scaled);
    return truncated - (scaled < truncated ? 1 : 0);
}

void Surface::noteChange(const QRect& area)
{
    ++m_changeCount;
    m_changedArea |= area;
    m_unshownArea |= area;
}

bool Surface::needsRepeats(uchar repeat)
{
    if (m_repeats.isNull()) {
        if (repeat == 0)
            return false;
        m_repeats = firstRepeats(m_image.size());
    }
    return true;
}

void Surface::plot(int x, int y, Ink ink)
{
    if (x >= 0 && y >= 0 && x < m_image.width() && y < m_image.height()) {
        reinterpret_cast<QRgb*>(m_image.scanLine(y))[x] = ink.rgb;
        if (needsRepeats(ink.repeat))
            m_repeats.scanLine(y)[x] = ink.repeat;
        noteChange(QRect(x, y, 1, 1));
    }
}

void Surface::span(int x1, int x2, int y, Ink ink)
{
    if (y < 0 || y >= m_image.height())
        return;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, m_image.width() - 1);
    if (x1 > x2)
        return;
    QRgb* row = reinterpret_cast<QRgb*>(m_image.scanLine(y));
    std::fill(row + x1, row + x2 + 1, ink.rgb);
    if (needsRepeats(ink.repeat))
        std::fill(m_repeats.scanLine(y) + x1, m_repeats.scanLine(y) + x2 + 1, ink.repeat);
    noteChange(QRect(QPoint(x1, y), QPoint(x2, y)));
}

Colour Surface::point(double x, double y) const
{
    const int px = toPixel(x);
    const int py = toPixel(y);
    if (px < 0 || py < 0 || px >= m_image.width() || py >= m_image.height())
        return noColour;
    return withRepeat(fromRgb(reinterpret_cast<const QRgb*>(m_image.constScanLine(py))[px]),
                      m_repeats.isNull() ? 0 : m_repeats.constScanLine(py)[px]);
}

void Surface::setPixel(double x, double y, Colour colour)
{
    plot(toPixel(x), toPixel(y), inkOf(colour));
}

void Surface::line(double x1, double y1, double x2, double y2, Colour colour)
{
    // Bresenham, both end points included.
    int x = toPixel(x1);
    int y = toPixel(y1);
    const int endX = toPixel(x2);
    const int endY = toPixel(y2);
    const int dx = std::abs(endX - x);
    const int dy = -std::abs(endY - y);
    const int stepX = x < endX ? 1 : -1;
    const int stepY = y < endY ? 1 : -1;
    const Ink ink = inkOf(colour);
    int error = dx + dy;
    for (;;) {
        plot(x, y, ink);
        if (x == endX && y == endY)
            break;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

void Surface::row(double x1, double x2, double y, Colour colour)
{
    const int from = toPixel(x1), to = toPixel(x2);
    span(std::min(from, to), std::max(from, to), toPixel(y), inkOf(colour));
}

void Surface::box(double x1, double y1, double x2, double y2, Colour colour)
{
    line(x1, y1, x2, y1, colour);
    line(x2, y1, x2, y2, colour);
    line(x2, y2, x1, y2, colour);
    line(x1, y2, x1, y1, colour);
}

void Surface::filledBox(double x1, double y1, double x2, double y2, Colour colour)
{
    fillRect(std::min(toPixel(x1), toPixel(x2)), std::min(toPixel(y1), toPixel(y2)), std::max(toPixel(x1), toPixel(x2)),
             std::max(toPixel(y1), toPixel(y2)), inkOf(colour));
}

void Surface::fillArea(double x1, double y1, double x2, double y2, Colour colour)
{
    fillRect(toPixel(x1), toPixel(y1), toPixel(x2) - 1, toPixel(y2) - 1, inkOf(colour));
}

// Corners included, clipped to the image. One change is noted for the whole
// rectangle: the zoom view fills 4,096 cells at a time.
void Surface::fillRect(int left, int top, int right, int bottom, Ink ink)
{
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, m_image.width() - 1);
    bottom = std::min(bottom, m_image.height() - 1);
    if (left > right || top > bottom)
        return;
    const auto stride = m_image.bytesPerLine();
    uchar* line = m_image.bits() + top * stride;
    for (int y = top; y <= bottom; ++y, line += stride)
        std::fill(reinterpret_cast<QRgb*>(line) + left, reinterpret_cast<QRgb*>(line) + right + 1, ink.rgb);
    if (needsRepeats(ink.repeat)) {
        const auto repeatStride = m_repeats.bytesPerLine();
        uchar* repeats = m_repeats.bits() + top * repeatStride;
        for (int y = top; y <= bottom; ++y, repeats += repeatStride)
            std::fill(repeats + left, repeats + right + 1, ink.repeat);
    }
    noteChange(QRect(QPoint(left, top), QPoint(right, bottom)));
}

namespace {

// Walks one octant of a midpoint circle, from (r, 0) until x meets y; the
// other seven octants follow by symmetry.
template <typename Step>
void walkOctant(int r, Step step)
{
    int x = r, y = 0, error = 1 - r;
    while (x >= y) {
        step(x, y);
        ++y;
        if (error < 0) {
            error += 2 * y + 1;
        } else {
            --x;
            error += 2 * (y - x) + 1;
        }
    }
}

} // namespace

void Surface::outlineCircle(int cx, int cy, int r, Ink ink)
{
    walkOctant(r, [&](int x, int y) {
        for (const auto& [px, py] : {std::pair {x, y}, {y, x}, {-y, x}, {-x, y},
                                     {-x, -y}, {-y, -x}, {y, -x}, {x, -y}})
            plot(cx + px, cy + py, ink);
    });
}

void Surface::circle(double centreX, double centreY, double radius, Colour colour)
{
    const int r = toPixel(radius);
    if (r >= 0)
        outlineCircle(toPixel(centreX), toPixel(centreY), r, inkOf(colour));
}

void Surface::filledCircle(double centreX, double centreY, double radius, Colour colour, Colour fillColour)
{
    const int cx = toPixel(centreX);
    const int cy = toPixel(centreY);
    const int r = toPixel(radius);
    if (r < 0)
        return;
    // Each octant step gives the outline's half-width on four rows, which are
    // also the spans of the inside.
    const Ink inside = inkOf(fillColour);
    walkOctant(r, [&](int x, int y) {
        span(cx - x, cx + x, cy + y, inside);
        span(cx - x, cx + x, cy - y, inside);
        span(cx - y, cx + y, cy + x, inside);
        span(cx - y, cx + y, cy - x, inside);
    });
    outlineCircle(cx, cy, r, inkOf(colour));
}

void Surface::replaceColour(Colour target, Colour replacement)
{
    if (target == noColour)
        return; // no pixel holds it
    const Ink with = inkOf(replacement);
    const Colour targetColour = plainColour(target);
    const auto targetRepeat = static_cast<uchar>(repeatOf(target));
    const int width = m_image.width();
    const int height = m_image.height();
    noteChange(m_image.rect());
    if (m_repeats.isNull() && targetRepeat != 0)
        return; // every pixel is its colour's first entry
    if (!needsRepeats(with.repeat)) {
        // No repeats anywhere, before or after: colours alone decide.
        for (int y = 0; y < height; ++y) {
            auto* row = reinterpret_cast<QRgb*>(m_image.scanLine(y));
            // Compared as a point read sees it, without the unused alpha byte;
            // written without a branch so the loop vectorises.
            for (QRgb* pixel = row; pixel != row + width; ++pixel)
                *pixel = fromRgb(*pixel) == targetColour ? with.rgb : *pixel;
        }
        return;
    }
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(m_image.scanLine(y));
        uchar* repeats = m_repeats.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const bool hit = fromRgb(row[x]) == targetColour && repeats[x] == targetRepeat;
            row[x] = hit ? with.rgb : row[x];
            repeats[x] = hit ? with.repeat : repeats[x];
        }
    }
}

void Surface::drawPicture(const QImage& picture, const QRect& area, QPoint to)
{
    drawRows(picture, nullptr, area, to);
}

Pixels Surface::pixels(const QRect& area) const
{
    return pixels().copy(area);
}

void Surface::drawPixels(const Pixels& pixels, const QRect& area, QPoint to)
{
    drawRows(pixels.colours, pixels.repeats.isNull() ? nullptr : &pixels.repeats, area, to);
}

// A load draws 256 rows one by one: the pictures are handed on as they are,
// without a Pixels record made for each row.
void Surface::drawRows(const QImage& picture, const QImage* pictureRepeats, const QRect& area, QPoint to)
{
    Q_ASSERT(picture.format() == QImage::Format_RGB32);
    const QRect source = area & picture.rect();
    const QRect target = QRect(to, source.size()) & m_image.rect();
    if (target.isEmpty())
        return;
    const QPoint offset = source.topLeft() - to;
    // Rows are addressed from the first one: a load draws 512 half-columns
    // a pixel wide, and a scan-line call per pixel would double its time.
    const auto sourceStride = picture.bytesPerLine();
    const auto targetStride = m_image.bytesPerLine();
    const uchar* from = picture.constBits() + (target.top() + offset.y()) * sourceStride
        + (target.left() + offset.x()) * sizeof(QRgb);
    uchar* into = m_image.bits() + target.top() * targetStride + target.left() * sizeof(QRgb);
    const auto rowBytes = static_cast<std::size_t>(target.width()) * sizeof(QRgb);
    for (int y = target.top(); y <= target.bottom(); ++y, from += sourceStride, into += targetStride)
        std::memcpy(into, from, rowBytes);
    // Repeats are copied where the picture has them or the surface has any;
    // a picture's plane of first entries does not give the surface one.
    if (pictureRepeats && m_repeats.isNull() && !anyRepeat(*pictureRepeats, target.translated(offset)))
        pictureRepeats = nullptr;
    if (needsRepeats(pictureRepeats ? 1 : 0)) {
        const auto width = static_cast<std::size_t>(target.width());
        for (int y = target.top(); y <= target.bottom(); ++y) {
            uchar* repeats = m_repeats.scanLine(y) + target.left();
            if (!pictureRepeats)
                std::memset(repeats, 0, width);
            else
                std::memcpy(repeats, pictureRepeats->constScanLine(y + offset.y()) + target.left() + offset.x(), width);
        }
    }
    noteChange(target);
}

QFont aliasedFont(QFont font)
{
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoAntialias));
    return font;
}

QString linesReaching(const QString& text, const QFontMetrics& metrics, int height)
{
    // Lines never advance by less than the font's height or line spacing,
    // whichever is less; two spare lines cover letters that reach up into
    // the line above.
    const int advance = std::max(1, std::min(metrics.height(), metrics.lineSpacing()));
    qsizetype breaks = std::max(0, height) / advance + 2;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] == QLatin1Char('\n') && --breaks == 0)
            return text.first(at);
    }
    return text;
}

void Surface::text(const QString& fullText, double x, double y, const QFont& font, Colour colour)
{
    const QFont aliased = aliasedFont(font);
    const QRect area(toPixel(x), toPixel(y), 1 << 15, 1 << 15);
    const Ink ink = inkOf(colour);
    // The box the text is laid out in is not all it inks: a J's hook reaches
    // left of it, a slanted letter past its end. A letter's height around it
    // holds every overhang; the history keeps only what really changed.
    const QFontMetrics metrics(aliased, &m_image);
    const int reach = metrics.height();
    const QString text = linesReaching(fullText, metrics, m_image.height() + reach - area.top());
    const QRect laidOut = metrics.boundingRect(area, Qt::AlignLeft | Qt::AlignTop, text);
    const QRect inked = laidOut.adjusted(-reach, -reach, reach, reach) & m_image.rect();
    if (inked.isEmpty())
        return;
    // The letters go on a see-through sheet first: each pixel they ink then
    // takes exactly the colour and its repeat, and no other pixel changes. A
    // letter from a colour font (an emoji, drawn in its own colours and
    // smoothed whatever the pen) inks the pixels it covers at least half, as
    // a pasted picture does: drawn straight onto the canvas, one emoji brought
    // hundreds of colours no palette holds.
    QImage sheet(inked.size(), QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(aliased);
    painter.setPen(QColor::fromRgb(ink.rgb));
    painter.translate(-inked.topLeft());
    painter.drawText(area, Qt::AlignLeft | Qt::AlignTop, text);
    painter.end();
    const bool withRepeats = needsRepeats(ink.repeat);
    for (int py = inked.top(); py <= inked.bottom(); ++py) {
        const auto* letters = reinterpret_cast<const QRgb*>(sheet.constScanLine(py - inked.top()));
        auto* row = reinterpret_cast<QRgb*>(m_image.scanLine(py));
        uchar* repeats = withRepeats ? m_repeats.scanLine(py) : nullptr;
        for (int px = inked.left(); px <= inked.right(); ++px) {
            if (qAlpha(letters[px - inked.left()]) >= 128) {
                row[px] = ink.rgb;
                if (repeats)
                    repeats[px] = ink.repeat;
            }
        }
    }
    noteChange(inked);
}

void Surface::clear()
{
    fillRect(0, 0, m_image.width() - 1, m_image.height() - 1, inkOf(m_backColour));
    if (!m_background.isNull())
        drawPixels(m_background, m_background.rect(), QPoint(0, 0));
}

void Surface::setBackground(const QImage& picture)
{
    setBackground(Pixels {picture, QImage()});
}

void Surface::setBackground(const Pixels& picture)
{
    if (picture.isNull()) {
        m_background = Pixels();
    } else {
        QImage laid(picture.size(), QImage::Format_RGB32);
        laid.fill(toRgb(m_backColour));
        QPainter painter(&laid);
        painter.drawImage(0, 0, picture.colours);
        painter.end();
        // A see-through pixel shows the back colour, its first entry.
        QImage repeats = picture.repeats;
        if (!repeats.isNull() && picture.colours.hasAlphaChannel()) {
            for (int y = 0; y < picture.size().height(); ++y) {
                const auto* from = reinterpret_cast<const QRgb*>(picture.colours.constScanLine(y));
                uchar* into = repeats.scanLine(y);
                for (int x = 0; x < picture.size().width(); ++x)
                    into[x] = qAlpha(from[x]) == 255 ? into[x] : 0;
            }
        }
        // A plane of first entries is kept as none, which keeps the
        // surface's quicker ways for pictures without repeats.
        if (!repeats.isNull() && !anyRepeat(repeats, repeats.rect()))
            repeats = QImage();
        m_background = Pixels {laid, repeats};
    }
    clear();
}
