/*
 * Decides when the editor's recovery file is written. Each follow() removes the file once nothing
 * is unsaved, and otherwise writes at most once per minimumIntervalMs, putting a later write off
 * through a single-shot timer. A write is skipped when the history revision and any floating
 * picture match what was last written. Trouble reported by RecoveryFile becomes one message, shown
 * only while no mouse button is held.
 */
#include "files/recovery_keeper.h"

#include "core/floating_drop.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QtGlobal>
#include <utility>
#include <cstring>

RecoveryKeeper::RecoveryKeeper(EditorState& state)
    : m_state(state)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &RecoveryKeeper::writeNow);
}

void RecoveryKeeper::follow()
{
    tellTroubleWhenIdle();
    if (!hasUnsavedWork(m_state)) {
        m_timer.stop();
        m_file.remove();
        // Marking the current state as written means the next write comes only after the work
        // changes again.
        m_written = keptNow();
        return;
    }
    // A picture being dragged is kept where it is let go.
    if (m_state.tool.selection.grab || keptNow() == m_written || m_timer.isActive())
        return;
    // With no write yet, the interval counts as already passed, so the first change is written at
    // once.
    const qint64 since = m_sinceWrite.isValid() ? m_sinceWrite.elapsed() : minimumIntervalMs;
    if (since >= minimumIntervalMs)
        writeNow();
    else
        m_timer.start(static_cast<int>(minimumIntervalMs - since));
}

RecoveryKeeper::Kept RecoveryKeeper::keptNow() const
{
    const quint64 revision = m_state.document.history.revision();
    if (!isFloating(m_state))
        return {revision, 0, {}};
    const Selection& selection = m_state.tool.selection;
    // A floating picture can move or change without a new revision, so its pixels' cache key and
    // its place are part of what was kept.
    return {revision, selection.floating.colours.cacheKey(), selection.floatingAt};
}

void RecoveryKeeper::writeNow()
{
    const Kept kept = keptNow();
    if (kept == m_written)
        return;
    // A failed write is said once, not at every step; the next step tries
    // again.
    const int error = m_file.write(m_state);
    if (error != 0)
        qWarning("pelmora: could not keep a recovery copy: %s", std::strerror(error));
    else
        m_written = kept;
    // The interval restarts after a failed write too, so retries come no faster than writes.
    m_sinceWrite.restart();
    if (const auto& trouble = m_file.trouble(); trouble && !m_troubleTold) {
        m_troubleTold = true;
        const QString why = QStringLiteral("%1 (%2)").arg(trouble->folder, qt_error_string(trouble->error));
        m_troubleText = error == 0
            ? QStringLiteral("Unsaved work cannot be kept for recovery in %1. It is kept in %2 instead until it is "
                             "saved, and offered from there after a crash.")
                  .arg(why, QFileInfo(m_file.path()).absolutePath())
            : QStringLiteral("Unsaved work cannot be kept for recovery in %1, nor anywhere else. If Pelmora Lite "
                             "ends without saving, the work is lost: save it often.")
                  .arg(why);
    }
    tellTroubleWhenIdle();
}

void RecoveryKeeper::tellTroubleWhenIdle()
{
    // Not in the middle of a stroke: a message box then would cut it short.
    if (m_troubleText.isEmpty() || QGuiApplication::mouseButtons() != Qt::NoButton)
        return;
    const QString text = std::exchange(m_troubleText, QString());
    m_state.services.dialogs.message(text, QStringLiteral("Crash recovery"), MessageIcon::Exclamation);
}

void RecoveryKeeper::discard()
{
    m_timer.stop();
    m_file.remove();
}
