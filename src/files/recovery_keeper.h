#pragma once

#include "core/editor_state.h"
#include "files/recovery_file.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// Keeps this editor's recovery file up with the document: written after a
// step, at most once every two seconds, while there is unsaved work, and
// removed once there is none. Where it cannot be written, it goes elsewhere
// (recoveryFolders()), and the user hears of it once.
class RecoveryKeeper : public QObject {
public:
    static constexpr int minimumIntervalMs = 2000;

    explicit RecoveryKeeper(EditorState& state);

    // Called whenever a handler has run: writes now, or schedules a write,
    // when the document has changed since the last one.
    void follow();
    // The program ends with its work settled (saved, or let go on purpose).
    void discard();

    QString path() const { return m_file.path(); }

private:
    void writeNow();
    // Says, once, that work cannot be kept where it should be.
    void tellTroubleWhenIdle();

    EditorState& m_state;
    RecoveryFile m_file;
    QTimer m_timer;
    QElapsedTimer m_sinceWrite;
    std::optional<quint64> m_writtenRevision;
    bool m_troubleTold = false;
    QString m_troubleText;
};
