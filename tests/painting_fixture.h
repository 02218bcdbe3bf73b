#pragma once

#include "ui/control_names.h"
#include "window_fixture.h"

#include <QLabel>
#include <set>

// The window with the steps a painter takes: pick a chart cell, choose a tool,
// click or drag on the canvas. Chart cells and canvas pixels are found where
// the view's scale shows them.
class PaintingTest : public WindowTest {
protected:
    static QPoint chartCell(int index) { return {10 * (index % 16) + 5, 10 * (index / 16) + 5}; }

    void pick(int index, Qt::MouseButton button = Qt::LeftButton)
    {
        press(controls::paletteChart, chartCell(index) * state().view.scale, button);
    }

    void clickCanvas(int x, int y, Qt::MouseButton button = Qt::LeftButton)
    {
        press(controls::canvas, QPoint(x, y) * state().view.scale, button);
    }

    QString labelText(const QString& name) { return control<QLabel>(name)->text(); }

    // Every colour on the canvas.
    std::set<Colour> canvasColours()
    {
        std::set<Colour> colours;
        for (int y = 0; y < canvasSize; ++y)
            for (int x = 0; x < canvasSize; ++x)
                colours.insert(canvasPixel(x, y));
        return colours;
    }

    // What painting with the entry writes: its colour, and which repeat of
    // that colour it is.
    static Colour entry(int index) { return fsPalette().ink(index); }
};
