#pragma once

#include "core/editor_state.h"
#include "files/recovery_file.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QTimer>

// Keeps this editor's recovery file up with the document: written after a
// step, or a change to the picture floating over the canvas, at most once
// every two seconds, while there is unsaved work (a floating picture is work
// too), and removed once there is none. Where it cannot be written, it goes
// elsewhere (recoveryFolders()), and the user hears of it once.
class RecoveryKeeper : public QObject {
public:
    static constexpr int minimumIntervalMs = 2000;

    explicit RecoveryKeeper(EditorState& state);

    // Called whenever a handler has run: writes now, or schedules a write,
    // when the document or the floating picture has changed since the last
    // one.
    void follow();
    // The program ends with its work settled (saved, or let go on purpose).
    void discard();

    QString path() const { return m_file.path(); }

private:
    // What a write keeps: the history's revision, and the floating picture
    // (its pixels and its place), if any.
    struct Kept {
        quint64 revision = 0;
        qint64 floating = 0;
        QPoint floatingAt;
        bool operator==(const Kept&) const = default;
    };
    Kept keptNow() const;
    void writeNow();
    // Says, once, that work cannot be kept where it should be.
    void tellTroubleWhenIdle();

    EditorState& m_state;
    RecoveryFile m_file;
    QTimer m_timer;
    QElapsedTimer m_sinceWrite;
    std::optional<Kept> m_written;
    bool m_troubleTold = false;
    QString m_troubleText;
};
