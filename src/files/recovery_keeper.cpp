#include "files/recovery_keeper.h"

#include <QtGlobal>
#include <cstring>

RecoveryKeeper::RecoveryKeeper(EditorState& state)
    : m_state(state)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &RecoveryKeeper::writeNow);
}

void RecoveryKeeper::follow()
{
    const Document& document = m_state.document;
    const History& history = document.history;
    if (!history.isModified()) {
        m_timer.stop();
        m_file.remove();
        m_writtenRevision = history.revision();
        return;
    }
    if (history.revision() == m_writtenRevision || m_timer.isActive())
        return;
    const qint64 since = m_sinceWrite.isValid() ? m_sinceWrite.elapsed() : minimumIntervalMs;
    if (since >= minimumIntervalMs)
        writeNow();
    else
        m_timer.start(static_cast<int>(minimumIntervalMs - since));
}

void RecoveryKeeper::writeNow()
{
    const quint64 revision = m_state.document.history.revision();
    if (revision == m_writtenRevision)
        return;
    // A failed write is not worth a message in the middle of painting; the
    // next step tries again.
    if (const int error = m_file.write(m_state); error != 0)
        qWarning("pelmora: could not keep a recovery copy: %s", std::strerror(error));
    else
        m_writtenRevision = revision;
    m_sinceWrite.restart();
}

void RecoveryKeeper::discard()
{
    m_timer.stop();
    m_file.remove();
}
