// A random sequence of what a user does on the canvas: tools chosen, presses,
// drags and releases with either button at any place (off the canvas too),
// colours picked, text typed, quadrants transformed, and undo and redo in
// between. Then undo of everything gives back the canvas the sequence started
// from, pixel for pixel, background and all; and redo of as many steps gives
// the canvas the sequence ended with, every pixel of it a palette colour or
// one it started with.

#include "fuzz_support.h"

#include "core/tool.h"
#include "ops/quadrants.h"
#include "ops/undo_redo.h"
#include "tools/drawing_tools.h"
#include "tools/selection_tool.h"
#include "tools/shape_preview.h"
#include "tools/text_tool.h"

#include <QSet>
#include <QStringList>
#include <iterator>

namespace {

// Takes bytes off the front of the input, zeros once it runs out.
class SequenceBytes {
public:
    explicit SequenceBytes(const std::uint8_t* data, std::size_t size)
        : m_data(data)
        , m_size(size)
    {
    }
    bool more() const { return m_at < m_size; }
    int next() { return m_at < m_size ? m_data[m_at++] : 0; }
    // A coordinate from a little outside the canvas to a little beyond it.
    int coordinate() { return next() + next() % 32 - 16; }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

std::vector<const TransformItem*> transformItems()
{
    std::vector<const TransformItem*> items;
    for (const TransformSubmenu& submenu : transformMenu())
        for (const TransformItem& item : submenu.items)
            items.push_back(&item);
    return items;
}

struct CanvasPictures {
    QImage drawn;
    QImage background;

    explicit CanvasPictures(const Surface& canvas)
        : drawn(canvas.drawnImage().copy())
        , background(canvas.background().copy())
    {
    }
    bool sameAs(const Surface& canvas) const
    {
        return canvas.drawnImage() == drawn && canvas.background() == background;
    }
};

QSet<QRgb> coloursOf(const QImage& rgb32)
{
    QSet<QRgb> colours;
    for (int y = 0; y < rgb32.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb32.constScanLine(y));
        colours.unite(QSet<QRgb>(row, row + rgb32.width()));
    }
    return colours;
}

void runAction(EditorState& state, SequenceBytes& input)
{
    static const std::vector<const TransformItem*> transforms = transformItems();
    const int button = input.next() % 2 == 0 ? 1 : 2; // left, right
    switch (input.next() % 10) {
    case 0:
        selectTool(state, allTools[static_cast<std::size_t>(input.next()) % allTools.size()].tool);
        break;
    case 1:
    case 2:
        canvasButtonDown(state, button, input.coordinate(), input.coordinate());
        break;
    case 3:
    case 4:
        canvasMove(state, input.next() % 4, input.coordinate(), input.coordinate());
        break;
    case 5:
        canvasButtonUp(state);
        break;
    case 6: {
        const Colour colour = state.fsPalette.colour(input.next() % paletteSize);
        (button == 1 ? state.tool.primaryColour : state.tool.secondaryColour) = colour;
        break;
    }
    case 7: {
        // Letters, lines of them, or an emoji, which a colour font (where
        // one is installed) draws in colours of its own.
        const QString letters = QString(QChar(u'A' + input.next() % 26)).repeated(1 + input.next() % 4);
        const int kind = input.next() % 4;
        textTyped(state, kind == 0 ? letters + QStringLiteral("\U0001F6E9")
                             : kind == 1 ? QStringList(1 + input.next() % 8, letters).join(QLatin1Char('\n'))
                                         : letters);
        break;
    }
    case 8:
        transforms[static_cast<std::size_t>(input.next()) % transforms.size()]->apply(state);
        break;
    case 9: {
        // Undo, Redo, or Escape, which gives up a shape's first point.
        const int command = input.next() % 3;
        if (command == 2) {
            cancelPendingShape(state);
            escapeSelection(state);
        } else {
            (command == 0 ? undoCommand : redoCommand)(state);
        }
        break;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzEditor editor;
    EditorState& state = editor.state;
    const CanvasPictures start(state.document.canvas);
    SequenceBytes input(data, size);
    // Few enough actions that the history keeps every step (its cap is 64 MB).
    for (int actions = 0; input.more() && actions < 48; ++actions)
        runAction(state, input);
    // A stroke still open ends, and a shape's first click is let go, as when
    // the history moves (undo_redo.cpp): the first click of a box, say,
    // followed by another tool leaves changes open that no step holds yet.
    canvasButtonUp(state);
    endStroke(state);
    state.tool.firstPoint.reset();
    state.document.history.releaseHeldPixel();
    // A floating picture is not a step until it is dropped; Undo would only
    // put it away.
    if (isFloating(state))
        dropFloating(state);
    state.document.history.commitOpenChanges();

    History& history = state.document.history;
    const CanvasPictures end(state.document.canvas);
    checkDefinedAndOpaque(end.drawn);
    // Every colour picked is the palette's, and no tool smooths or brings
    // colours of its own: each pixel holds a palette colour or one the canvas
    // held at the start (moved there, or kept).
    static const QSet<QRgb> startColours = coloursOf(start.drawn);
    for (int y = 0; y < end.drawn.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(end.drawn.constScanLine(y));
        for (int x = 0; x < end.drawn.width(); ++x)
            FUZZ_CHECK(startColours.contains(row[x]) || state.fsPalette.findIndex(fromRgb(row[x])).has_value());
    }
    int undone = 0;
    while (history.canUndo()) {
        undoCommand(state);
        FUZZ_CHECK(++undone <= 10000);
    }
    FUZZ_CHECK(start.sameAs(state.document.canvas));
    FUZZ_CHECK(!history.isModified());
    // Redo as many steps as were undone: steps undone by the sequence itself
    // stay undone.
    for (int step = 0; step < undone; ++step) {
        FUZZ_CHECK(history.canRedo());
        redoCommand(state);
    }
    FUZZ_CHECK(end.sameAs(state.document.canvas));
    return 0;
}
