#include "core/history.h"

#include <cstring>

namespace {

// The smallest rectangle inside `within` holding every pixel in which the two
// pictures differ; empty when they are the same there.
template <typename Pixel>
QRect differingArea(const QImage& before, const QImage& after, const QRect& within)
{
    const QRect area = within & after.rect();
    int top = -1, bottom = -1, left = area.right() + 1, right = area.left() - 1;
    const auto rowBytes = static_cast<std::size_t>(area.width()) * sizeof(Pixel);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* was = reinterpret_cast<const Pixel*>(before.constScanLine(y));
        const auto* now = reinterpret_cast<const Pixel*>(after.constScanLine(y));
        if (std::memcmp(was + area.left(), now + area.left(), rowBytes) == 0)
            continue;
        if (top < 0)
            top = y;
        bottom = y;
        int x = area.left();
        while (was[x] == now[x])
            ++x;
        left = std::min(left, x);
        x = area.right();
        while (was[x] == now[x])
            --x;
        right = std::max(right, x);
    }
    return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Where the colours differ or, under the same colour, the repeats: painting
// an entry over its twin changes no colour and is still a change.
QRect differingArea(const Pixels& before, const Pixels& after, const QRect& within)
{
    const QRect colours = differingArea<QRgb>(before.colours, after.colours, within);
    if (before.repeats.isNull() && after.repeats.isNull())
        return colours;
    // No repeats are the first entry everywhere.
    const auto orFirst = [&after](const QImage& repeats) {
        return repeats.isNull() ? firstRepeats(after.size()) : repeats;
    };
    return colours | differingArea<uchar>(orFirst(before.repeats), orFirst(after.repeats), within);
}

bool sameImage(const QImage& a, const QImage& b)
{
    return a.cacheKey() == b.cacheKey();
}

} // namespace

History::History(Surface& canvas)
    : m_canvas(canvas)
{
    takeBaseline();
}

void History::takeBaseline()
{
    // Shallow copies: the canvas's next change detaches its own picture.
    m_baseline = m_canvas.pixels();
    m_baselineBackground = m_canvas.backgroundPixels();
    m_seenChangeCount = m_canvas.changeCount();
    m_canvas.resetChangedArea();
    m_openName = QStringLiteral("Draw");
    m_held.reset();
    m_heldArea = QRect();
}

void History::holdOpenPixel(QPoint at)
{
    // Only a pixel that is the one open change is held: other changes still
    // open (a stroke whose button is still down) go with it into the next
    // step, as they would have.
    const QRect pixel(at, QSize(1, 1));
    if (!hasOpenChanges() || m_held || (m_canvas.changedArea() | pixel) != pixel)
        return;
    m_heldArea = pixel;
    m_held = HeldPixel {at, m_canvas.pixels(m_heldArea), m_openName, m_canvas.changeCount()};
    m_canvas.resetChangedArea();
}

void History::holdAgain(HeldPixel held)
{
    const QRect pixel(held.at, QSize(1, 1));
    m_canvas.drawPixels(held.painted, held.painted.rect(), held.at);
    m_canvas.resetChangedArea();
    m_heldArea = pixel;
    m_openName = held.name;
    held.changeCount = m_canvas.changeCount();
    m_held = std::move(held);
}

void History::commit(const QString& name)
{
    const bool backgroundReplaced = !sameImage(m_canvas.background(), m_baselineBackground.colours);
    if (!hasOpenChanges() && !backgroundReplaced)
        return;
    std::optional<HeldPixel> held = m_held;
    if (held) {
        // Nothing but the held pixel is open: it waits for its shape.
        if (!backgroundReplaced && m_canvas.changeCount() == held->changeCount)
            return;
        const QRect pixel(held->at, QSize(1, 1));
        if (backgroundReplaced || m_canvas.changedArea().intersects(pixel))
            held.reset(); // painted over: the pixel is this step's
        else
            m_canvas.drawPixels(m_baseline, pixel, held->at); // left out of this step
    }
    // A new background repaints the whole canvas, which its step then holds.
    const Pixels now = m_canvas.pixels();
    const QRect area = backgroundReplaced ? now.rect() : differingArea(m_baseline, now, openArea());
    if (area.isEmpty()) {
        takeBaseline();
        if (held)
            holdAgain(*std::move(held));
        return;
    }

    CanvasStep step {name, area.topLeft(), m_baseline.copy(area), now.copy(area), std::nullopt};
    if (backgroundReplaced)
        step.backgrounds = CanvasStep::Backgrounds { m_baselineBackground, m_canvas.backgroundPixels() };
    takeBaseline();
    if (held)
        holdAgain(*std::move(held));

    // A new step ends the steps that were undone; a clean point among them
    // can no longer be reached.
    while (m_steps.size() > m_applied) {
        m_bytes -= m_steps.back().bytes();
        m_steps.pop_back();
    }
    if (m_clean && *m_clean > m_applied)
        m_clean.reset();
    m_bytes += step.bytes();
    m_steps.push_back(std::move(step));
    ++m_applied;
    ++m_revision;
    dropOldestOverLimit();
}

void History::discardOpenChanges()
{
    if (!hasOpenChanges())
        return;
    const QRect area = openArea();
    m_canvas.drawPixels(m_baseline, area, area.topLeft());
    takeBaseline();
}

void History::absorb()
{
    m_baselineBackground = m_canvas.backgroundPixels();
    // Pixels changed before it (a line's first pixel) stay open for their step.
    if (differingArea(m_baseline, m_canvas.pixels(), openArea()).isEmpty())
        takeBaseline();
    ++m_revision;
}

void History::undo()
{
    if (!canUndo())
        return;
    m_steps[--m_applied].undo(m_canvas);
    takeBaseline();
    ++m_revision;
}

void History::redo()
{
    if (!canRedo())
        return;
    m_steps[m_applied++].redo(m_canvas);
    takeBaseline();
    ++m_revision;
}

void History::restart()
{
    m_steps.clear();
    m_applied = 0;
    m_clean = 0;
    m_bytes = 0;
    takeBaseline();
    ++m_revision;
}

void History::setClean()
{
    // The file holds the first pixel of a shape still pending: it is saved
    // work, no longer something Escape takes back.
    releaseHeldPixel();
    commitOpenChanges();
    m_clean = m_applied;
    ++m_revision;
}

void History::setByteLimit(qsizetype limit)
{
    m_byteLimit = limit;
    dropOldestOverLimit();
}

void History::dropOldestOverLimit()
{
    while (m_bytes > m_byteLimit && m_steps.size() > 1 && m_applied > 0) {
        m_bytes -= m_steps.front().bytes();
        m_steps.pop_front();
        --m_applied;
        // The file's state was before the dropped step: no undo reaches it now.
        if (m_clean)
            m_clean = *m_clean == 0 ? std::nullopt : std::optional(*m_clean - 1);
    }
}
