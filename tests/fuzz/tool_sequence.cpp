// A random sequence of what a user does on the canvas: tools chosen, presses,
// drags and releases with either button at any place (off the canvas too),
// colours picked, text typed, quadrants transformed, and undo and redo in
// between. Then undo of everything gives back the canvas the sequence started
// from, pixel for pixel, background and all; and redo of as many steps gives
// the canvas the sequence ended with.

#include "fuzz_support.h"

#include "core/tool.h"
#include "ops/quadrants.h"
#include "ops/undo_redo.h"
#include "tools/drawing_tools.h"
#include "tools/selection_tool.h"
#include "tools/text_tool.h"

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
    case 7:
        textTyped(state, QString(QChar(u'A' + input.next() % 26)).repeated(1 + input.next() % 4));
        break;
    case 8:
        transforms[static_cast<std::size_t>(input.next()) % transforms.size()]->apply(state);
        break;
    case 9:
        (input.next() % 2 == 0 ? undoCommand : redoCommand)(state);
        break;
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
    // A floating picture is not a step until it is dropped; Undo would only
    // put it away.
    if (isFloating(state))
        dropFloating(state);
    state.document.history.commitOpenChanges();

    History& history = state.document.history;
    const CanvasPictures end(state.document.canvas);
    checkDefinedAndOpaque(end.drawn);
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
