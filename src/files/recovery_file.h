#pragma once

#include "core/editor_state.h"

#include <QByteArray>
#include "core/pixels.h"

#include <QImage>
#include <QLockFile>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

// Enough to put the document back as it was after a crash.
struct RecoveredWork {
    Pixels canvas;     // the drawn canvas as shown (see shownCanvas), 256 x 256 RGB32, with its repeats
    Pixels background; // null when the canvas had none
    QString path;
    QString title;
    QString caption;
    // How the file stood when the work was kept, so that a save of the
    // restored work asks before writing over what another program saved
    // since; nothing when not known (no file, or kept by version 1).
    std::optional<FileStamp> fileStamp;
    // The canvas was whole but its background picture was not (a crash in
    // the middle of a write elsewhere): the canvas alone came back.
    bool backgroundLost = false;
};

QByteArray encodeRecovery(const EditorState& state);

// Why a recovery file gave no work.
enum class RecoveryProblem { None, NotRecovery, Damaged, NewerVersion };

struct RecoveryReading {
    std::optional<RecoveredWork> work;
    RecoveryProblem problem = RecoveryProblem::None;
};

// The work in a recovery file of this version, the canvas alone when only
// what follows it is damaged, or why there is none. Canvas pixels come back
// opaque whatever the file holds.
RecoveryReading readRecovery(const QByteArray& bytes);
std::optional<RecoveredWork> decodeRecovery(const QByteArray& bytes);

// Where recovery files live: a folder under the user's data location.
QString recoveryFolder();

// Every folder a recovery file may be in, best first: the one above, which
// outlives a restart, then, for when it cannot be written, a private folder
// in the session's runtime folder ($XDG_RUNTIME_DIR) and one in the
// temporary folder, which at least outlive a crash.
QStringList recoveryFolders();

// This editor's own recovery file. Each editor writes a file of its own name,
// and holds a lock beside it for as long as it runs, so two editors never
// write the same file and a start-up offers only the files of editors that
// are gone. The file and the lock are made at the first write.
class RecoveryFile {
public:
    RecoveryFile() = default;
    RecoveryFile(const RecoveryFile&) = delete;
    RecoveryFile& operator=(const RecoveryFile&) = delete;
    // The lock goes; a file still there is offered at the next start.
    ~RecoveryFile() = default;

    // Replaces the file atomically, in the first of recoveryFolders() that
    // takes it; returns 0 or the errno that stopped it everywhere.
    int write(const EditorState& state);
    void remove();
    QString path() const { return m_path; }

    // The first folder that could not be written, and why; nothing while
    // the best one serves.
    struct Trouble {
        QString folder;
        int error = 0;
    };
    const std::optional<Trouble>& trouble() const { return m_trouble; }

private:
    int claimIn(const QString& folder);
    void letGo();

    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    QStringList m_folders;
    qsizetype m_folderIndex = 0;
    std::optional<Trouble> m_trouble;
};

// A recovery file whose editor ended without removing it, locked for as long
// as this lives so that a second editor starting at the same time does not
// offer it too.
struct OrphanedRecovery {
    QString path;
    std::unique_ptr<QLockFile> lock;
};

// The orphaned recovery files, newest first.
std::vector<OrphanedRecovery> claimOrphanedRecoveries();
