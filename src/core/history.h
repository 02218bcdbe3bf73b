#pragma once

#include "core/canvas_step.h"
#include "core/surface.h"

#include <deque>
#include <optional>

// The document's undo history: a list of canvas steps, how many of them are
// applied, and which point of the list matches the file last loaded or saved.
//
// Qt's QUndoStack would give the clean state and the actions, but it caps its
// history only by a count of steps, and that cap can only be set while the
// stack is empty: it cannot drop its oldest steps once they hold too much
// memory. A full-canvas Change holds half a megabyte and a stroke a few
// hundred bytes, so a count says nothing about memory; this history drops its
// oldest steps by their size instead.
//
// Handlers change the canvas as they always did and then name what they did
// with commit(): the history compares the canvas with its picture of the last
// step (the surface's change count and changed area say whether and where to
// look) and keeps only the rectangle that changed. It owns the surface's
// changed area: it resets it at every step.
class History {
public:
    static constexpr qsizetype defaultByteLimit = 64 * 1024 * 1024;

    // Keeps the document's canvas, which outlives it.
    explicit History(Surface& canvas);
    History(const History&) = delete;
    History& operator=(const History&) = delete;

    // Everything the canvas changed since the last step becomes one step
    // called `name`. A command that changed no pixel and kept the background
    // leaves no step.
    void commit(const QString& name);
    // Takes a new background that is not a step (Copy fixing the drawing
    // into it) into the picture the next step starts from.
    void absorb();
    // Whether the canvas changed since the last step: the first click of a
    // line has painted its first pixel, say, and the line is not yet drawn.
    bool hasOpenChanges() const { return m_canvas.changeCount() != m_seenChangeCount; }
    // What open changes are called if something else must end them first:
    // an undo or a save between the two clicks of a line.
    void nameOpenChanges(const QString& name) { m_openName = name; }
    const QString& openName() const { return m_openName; }
    // The first click of a line or a box has painted the pixel at `at`, the
    // only open change, which belongs to the shape's own step. A step another
    // command makes in the meantime (a paste dropped, a transformation, a
    // stroke) leaves the pixel out and open again after it, so that Escape
    // can still give it up; unless that command painted over the pixel, which
    // is then its own. Nothing when the click painted nothing, or when other
    // changes are open beside it.
    void holdOpenPixel(QPoint at);
    // The held pixel goes with the next step after all: Undo or a save ends
    // the shape with it.
    void releaseHeldPixel() { m_held.reset(); }
    void commitOpenChanges() { commit(m_openName); }
    // Puts back what the canvas showed at the last step, as if the open
    // changes had never been made: a shape given up after its first click.
    void discardOpenChanges();

    bool canUndo() const { return m_applied > 0; }
    bool canRedo() const { return m_applied < m_steps.size(); }
    // The names of the steps undo and redo would take; empty when there is none.
    QString undoName() const { return canUndo() ? m_steps[m_applied - 1].name : QString(); }
    QString redoName() const { return canRedo() ? m_steps[m_applied].name : QString(); }
    // Changes still open are not undone: commit them first.
    void undo();
    void redo();

    // A new history that starts from the canvas as it is now, matching its
    // file: after Open and the start-up load.
    void restart();
    // The canvas now matches its file (a save, a revert); open changes were
    // saved with it and become a step.
    void setClean();
    // No point of the history matches a file: recovered work.
    void setNeverClean() { m_clean.reset(); ++m_revision; }
    // Whether the document differs from its last load or save.
    bool isModified() const { return m_clean != m_applied || hasOpenChanges(); }

    std::size_t stepCount() const { return m_steps.size(); }
    qsizetype bytes() const { return m_bytes; }
    // The oldest steps are dropped once the history holds more; the newest
    // step is always kept.
    void setByteLimit(qsizetype limit);
    // Goes up whenever the document changes through the history, so that a
    // watcher can tell that there is something new to keep.
    quint64 revision() const { return m_revision; }

private:
    struct HeldPixel {
        QPoint at;
        Pixels painted;
        QString name;
        // The canvas's change count once the pixel was held: anything since
        // is another command's.
        quint64 changeCount = 0;
    };

    void takeBaseline();
    void dropOldestOverLimit();
    // Where the open changes may lie: the canvas's changed area, and the
    // held pixel's, which the changed area leaves out so as to show whether
    // another command painted over it.
    QRect openArea() const { return m_canvas.changedArea() | m_heldArea; }
    // Paints the held pixel back once a step has left it out: open again,
    // under its shape's name.
    void holdAgain(HeldPixel held);

    Surface& m_canvas;
    std::deque<CanvasStep> m_steps;
    std::size_t m_applied = 0;
    // How many steps were applied when the document matched its file.
    std::optional<std::size_t> m_clean = 0;
    // The canvas and its background as the last step left them.
    Pixels m_baseline;
    Pixels m_baselineBackground;
    quint64 m_seenChangeCount = 0;
    qsizetype m_bytes = 0;
    qsizetype m_byteLimit = defaultByteLimit;
    quint64 m_revision = 0;
    QString m_openName = QStringLiteral("Draw");
    std::optional<HeldPixel> m_held;
    QRect m_heldArea;
};
