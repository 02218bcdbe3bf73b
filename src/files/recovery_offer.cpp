#include "files/recovery_offer.h"

#include "files/file_access.h"
#include "files/recovery_file.h"
#include "files/unsaved_work.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace {

enum class RecoveryAnswer { Restore, Discard, KeepForLater };

RecoveryAnswer askAbout(EditorState& state, const QString& path, const RecoveredWork& work)
{
    Document named;
    named.currentPath = work.path;
    named.currentTitle = work.title;
    const QString when = QLocale().toString(QFileInfo(path).lastModified(), QLocale::ShortFormat);
    return RecoveryAnswer(state.services.dialogs.ask(
        QStringLiteral("Pelmora Lite ended without saving changes to %1 (last kept %2). Restore them?")
            .arg(documentName(named), when),
        QStringLiteral("Recover unsaved work"),
        {QStringLiteral("&Restore"), QStringLiteral("&Discard"), QStringLiteral("Keep for &Later")}));
}

} // namespace

void restoreWork(EditorState& state, const RecoveredWork& work)
{
    Document& document = state.document;
    document.canvas.setBackground(work.background);
    document.canvas.drawPicture(work.canvas, work.canvas.rect(), QPoint(0, 0));
    document.currentPath = work.path;
    document.currentTitle = work.title;
    state.view.caption = work.caption;
    document.history.restart();
    document.history.setNeverClean();
}

bool offerRecovery(EditorState& state)
{
    for (const OrphanedRecovery& orphan : claimOrphanedRecoveries()) {
        const FileBytes file = readFileHead(orphan.path, 1LL << 30);
        const std::optional<RecoveredWork> work = file.error == 0 ? decodeRecovery(file.bytes) : std::nullopt;
        if (!work) {
            // Cut short by the crash itself, or not ours: nothing to offer.
            QFile::remove(orphan.path);
            continue;
        }
        switch (askAbout(state, orphan.path, *work)) {
        case RecoveryAnswer::Restore:
            restoreWork(state, *work);
            QFile::remove(orphan.path);
            return true;
        case RecoveryAnswer::Discard:
            QFile::remove(orphan.path);
            break;
        case RecoveryAnswer::KeepForLater:
            break;
        }
    }
    return false;
}
