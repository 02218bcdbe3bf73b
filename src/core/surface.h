#pragma once

#include "core/colour.h"
#include "core/pixels.h"

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <utility>
#include <QString>

class QFontMetrics;

// A picture surface: an RGB32 image addressed in the surface's own units
// (pixels for the canvas, twips for the swatch, chart and progress strip, a
// scale of its own for the zoom view). Every primitive is drawn without
// anti-aliasing, so each pixel it touches holds exactly the drawing colour.
// Beside the image the surface keeps each pixel's repeat (see Colour): which
// of the palette's entries of its colour the pixel was painted with.
class Surface {
public:
    Surface(int widthPixels, int heightPixels, double unitsPerPixel = 1.0,
            Colour backColour = classicWhite);
    // A surface that starts with nothing on it instead of a back colour:
    // what is drawn on it is laid over another picture (a shape before it is
    // placed), and everywhere else that picture shows through.
    static Surface overlay(int widthPixels, int heightPixels);

    int widthPixels() const { return m_image.width(); }
    int heightPixels() const { return m_image.height(); }
    double width() const { return m_image.width() * m_unitsPerPixel; }
    double height() const { return m_image.height() * m_unitsPerPixel; }
    double unitsPerPixel() const { return m_unitsPerPixel; }
    int toPixel(double units) const;

    Colour backColour() const { return m_backColour; }

    // The colour with its repeat; noColour outside the surface.
    Colour point(double x, double y) const;
    void setPixel(double x, double y, Colour colour);
    void line(double x1, double y1, double x2, double y2, Colour colour);
    // A run of pixels along one row, both ends included.
    void row(double x1, double x2, double y, Colour colour);
    // Boxes run from corner to corner inclusive, in either order.
    void box(double x1, double y1, double x2, double y2, Colour colour);
    void filledBox(double x1, double y1, double x2, double y2, Colour colour);
    // Fills [x1, x2) x [y1, y2): areas laid edge to edge neither overlap nor
    // leave a gap between them.
    void fillArea(double x1, double y1, double x2, double y2, Colour colour);
    void circle(double centreX, double centreY, double radius, Colour colour);
    // The inside in fillColour, then the outline in colour.
    void filledCircle(double centreX, double centreY, double radius, Colour colour, Colour fillColour);
    // Writes text with its top-left corner at (x, y); only the letters are
    // painted, every pixel of them exactly in `colour`, a colour font's
    // letters too. Lines of a multi-line text follow at the font's line
    // spacing.
    void text(const QString& text, double x, double y, const QFont& font, Colour colour);

    // Every pixel of `target` (its repeat too) becomes `replacement`;
    // noColour matches none.
    void replaceColour(Colour target, Colour replacement);
    // Copies `area` of a picture onto the surface with its top-left at `to`,
    // pixel for pixel; the picture must be RGB32, as every surface is. A
    // picture without repeats holds every colour's first entry.
    void drawPicture(const QImage& picture, const QRect& area, QPoint to);
    void drawPixels(const Pixels& pixels, const QRect& area, QPoint to);
    // Copies of the pixels of `area` with their repeats, or all of them
    // (shallow: the surface's next change detaches its own).
    Pixels pixels(const QRect& area) const;
    Pixels pixels() const { return {m_image, m_repeats}; }

    // Removes all drawing: the background picture where there is one, the
    // back colour elsewhere.
    void clear();
    // Takes the pixels of `area` back to nothing (an overlay) or to the back
    // colour.
    void erase(const QRect& area);
    bool isOverlay() const { return m_image.hasAlphaChannel(); }
    // Replaces what the surface shows with the picture at its top-left
    // corner; the rest shows the back colour. Transparent parts are laid on
    // the back colour.
    void setBackground(const QImage& picture);
    void setBackground(const Pixels& picture);
    const QImage& background() const { return m_background.colours; }
    const Pixels& backgroundPixels() const { return m_background; }
    // Background plus drawing.
    const QImage& drawnImage() const { return m_image; }
    // Grayscale8, the size of the image: each pixel's repeat; null while
    // every pixel is its colour's first entry, which costs nothing to keep.
    const QImage& repeats() const { return m_repeats; }

    // Goes up by at least one whenever a call changes any pixel, so a caller
    // can tell whether a command changed the picture without comparing it.
    quint64 changeCount() const { return m_changeCount; }
    // The pixels changed since the last reset (empty when none was).
    QRect changedArea() const { return m_changedArea; }
    void resetChangedArea() { m_changedArea = QRect(); }
    // The pixels changed since the views last asked, so that they repaint
    // those alone; a new surface has never been shown at all.
    QRect unshownArea() const { return m_unshownArea; }
    QRect takeUnshownArea() { return std::exchange(m_unshownArea, QRect()); }

private:
    // Over `image` as it is, unfilled.
    Surface(QImage image, double unitsPerPixel, Colour backColour);

    // What a pixel is painted with: its colour as the image holds it, and
    // its repeat.
    struct Ink {
        QRgb rgb;
        uchar repeat;
    };
    static Ink inkOf(Colour colour) { return {toRgb(colour), static_cast<uchar>(repeatOf(colour))}; }

    // Whether a pixel of this repeat must be written into the repeats,
    // which are made on the first repeat other than 0.
    bool needsRepeats(uchar repeat);
    void plot(int x, int y, Ink ink);
    void span(int x1, int x2, int y, Ink ink);
    void fillRect(int left, int top, int right, int bottom, Ink ink);
    void outlineCircle(int cx, int cy, int r, Ink ink);
    void noteChange(const QRect& area);
    void drawRows(const QImage& picture, const QImage* pictureRepeats, const QRect& area, QPoint to);

    QImage m_image;
    QImage m_repeats;
    Pixels m_background;
    double m_unitsPerPixel;
    double m_pixelsPerUnit;
    Colour m_backColour;
    quint64 m_changeCount = 0;
    QRect m_changedArea;
    QRect m_unshownArea;
};

// The font as the surfaces draw it: the same face with anti-aliasing off.
QFont aliasedFont(QFont font);

// `text` without the lines that start too far down to reach `height` pixels
// below its top, in the font `metrics` measure: laying out every line of a
// pasted page would cost as much as the page, for pixels no picture holds.
QString linesReaching(const QString& text, const QFontMetrics& metrics, int height);
