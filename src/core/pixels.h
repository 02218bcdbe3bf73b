#pragma once

#include <QImage>
#include <QRect>

// Canvas pixels as they leave a surface and come back to one (the history's
// steps, the clipboard, the transformations, a floating picture): the colours,
// and beside them each pixel's repeat (see Colour), so that of the greys the
// palette holds twice every pixel keeps the entry it was painted with.
struct Pixels {
    QImage colours; // RGB32 (ARGB32 where a floating picture has see-through parts)
    QImage repeats; // Grayscale8 of the same size; null where every pixel is its colour's first entry

    bool isNull() const { return colours.isNull(); }
    bool operator==(const Pixels&) const = default;
    QRect rect() const { return colours.rect(); }
    QSize size() const { return colours.size(); }

    Pixels copy(const QRect& area) const
    {
        return {colours.copy(area), repeats.isNull() ? QImage() : repeats.copy(area)};
    }
    // What a picture is turned into: both planes alike.
    template <typename Change>
    Pixels transformed(Change change) const
    {
        return {change(colours), repeats.isNull() ? QImage() : change(repeats)};
    }
    int repeat(int x, int y) const { return repeats.isNull() ? 0 : repeats.constScanLine(y)[x]; }
};

// Whether any pixel of `area` is other than its colour's first entry.
inline bool anyRepeat(const QImage& repeats, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const uchar* row = repeats.constScanLine(y) + area.left();
        for (int x = 0; x < area.width(); ++x) {
            if (row[x] != 0)
                return true;
        }
    }
    return false;
}

// A plane of repeats for a picture of `size`, every pixel its colour's first entry.
inline QImage firstRepeats(QSize size)
{
    QImage plane(size, QImage::Format_Grayscale8);
    plane.fill(0);
    return plane;
}
