#pragma once

#include "core/colour.h"

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <array>

// How a magnified view of the canvas maps screen points to canvas pixels:
// every canvas pixel is a square of whole screen pixels, all of one size, and
// the view shows the magnified canvas from `scroll` on. Points, sizes and the
// scroll are in the screen's own pixels: on a desktop scaled by 1.25 or 1.5,
// a square of 3 x 1.5 of Qt's device-independent pixels could only be drawn
// as squares of 4 and 5 screen pixels in turn.
struct MagnifiedView {
    static constexpr std::array zoomSteps { 1, 2, 3, 4, 6, 8, 12, 16, 24, 32, 48, 64 };
    static constexpr int firstZoom = 8;
    // From this zoom on a grid separates the pixels.
    static constexpr int gridFromZoom = 4;

    int zoom = firstZoom;
    QPoint scroll;
    // Screen pixels to a device-independent pixel: 1, 2 on a high-density
    // screen, or a fraction between on a scaled desktop.
    double pixelRatio = 1;

    // A canvas pixel's side in screen pixels at a zoom step: the step at the
    // screen's pixel ratio, to the nearest whole pixel (never 0), so that the
    // steps look the same size on every screen.
    int squareAt(int zoomStep) const;
    int square() const { return squareAt(zoom); }

    // The canvas pixel under a point of the view; outside the canvas where
    // the point is (negative, or past its last pixel).
    QPoint pixelAt(QPointF viewPoint) const;
    // A canvas pixel's square, in view coordinates.
    QRect squareOf(QPoint pixel) const;
    // The canvas pixels wholly or partly inside a view of the given size,
    // clipped to a canvas of `canvasSize`.
    QRect visiblePixels(QSize viewSize, QSize canvasSize) const;

    // The next zoom step in (steps > 0) or out, and the scroll that keeps
    // the canvas point under `anchor` (a view point) where it is.
    void zoomAbout(QPointF anchor, int steps);
    // The largest step whose whole canvas fits the view (at least 1).
    int fitZoom(QSize viewSize, QSize canvasSize) const;
    // Keeps the scroll within the magnified canvas, and centres the canvas
    // on an axis where the view is larger than it.
    void clampScroll(QSize viewSize, QSize canvasSize);
    // Scrolls so that the centre of `pixel` is at the centre of the view.
    void centreOn(QPoint pixel, QSize viewSize);
};

// The pixel grid's lines: one between every two pixels, a coarser guide every
// 16 pixels, and the line between the four 128 x 128 quadrants that the
// Transform commands act on.
enum class GridLine { Pixel, Guide, Quadrant };

// The line along the top edge of canvas row `at`, or the left edge of column
// `at` (the canvas's own edge is a pixel line: it separates nothing).
GridLine gridLineAt(int at);

// The colour of a grid line along a pixel of colour `under`: the pixel's own
// colour taken towards white where it is dark, or towards black where it is
// light; halfway for a pixel line, three quarters for a guide, and all the way
// for the quadrants' line. A pixel line differs from the pixel by at least a
// quarter of the range on every colour, and keeps its hue, so that densely
// gridded pixels still read as the colour they are.
Colour gridLineColour(Colour under, GridLine line = GridLine::Pixel);
