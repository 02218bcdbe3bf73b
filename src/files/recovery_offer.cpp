/*
 * Offers, at start-up, the unsaved work in recovery files claimed as orphaned, after first
 * offering any unfinished saves in place. Each file is read and decoded. One that cannot be read
 * at all is reported and left where it is. One kept by a newer version is also left for that
 * version. One that is not a recovery file, or is damaged, is reported and moved into an
 * "unreadable" folder. Good work is put to the user, and restoreWork brings the chosen one back as
 * a document that reads as unsaved.
 */
#include "files/recovery_offer.h"

#include "files/file_access.h"
#include "files/fresh_history.h"
#include "files/recovery_file.h"
#include "files/unfinished_saves.h"
#include "files/unsaved_work.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace {

enum class RecoveryAnswer { Restore, Discard, KeepForLater };

RecoveryAnswer askAbout(EditorState& state, const QString& path, const RecoveredWork& work)
{
    // A throwaway Document carrying only the recovered path and title, so that documentName names
    // the work as it would name an open file.
    Document named;
    named.currentPath = work.path;
    named.currentTitle = work.title;
    // The recovery file's own modification time stands for when the work was last kept.
    const QString when = QLocale().toString(QFileInfo(path).lastModified(), QLocale::ShortFormat);
    QString text = QStringLiteral("Pelmora Lite ended without saving changes to %1 (last kept %2). Restore them?")
                       .arg(documentName(named), when);
    if (work.backgroundLost) {
        text += QStringLiteral("  The canvas is whole, but its background picture could not be read: the "
                               "canvas comes back as it was shown, without it.");
    }
    // The button's place in the list is cast straight to the answer, so the three labels must stay
    // in the enum's order: Restore, Discard, Keep for Later.
    return RecoveryAnswer(state.services.dialogs.ask(
        text, QStringLiteral("Recover unsaved work"),
        {QStringLiteral("&Restore"), QStringLiteral("&Discard"), QStringLiteral("Keep for &Later")}));
}

void tellAboutRecoveryFile(EditorState& state, const QString& text)
{
    state.services.dialogs.message(text, QStringLiteral("Recover unsaved work"), MessageIcon::Exclamation);
}

// A file this editor cannot read goes into a folder of its own beside the
// others, where it is offered no more and nothing deletes it. Returns where
// it went, or nothing when it could not be moved.
std::optional<QString> moveRecoveryAside(const QString& path)
{
    const QFileInfo file(path);
    QDir aside(file.absolutePath());
    // mkpath creates the folder only if it is missing. If it cannot be made or entered, the file
    // is not moved and the caller says it stays where it is.
    if (!aside.mkpath(QStringLiteral("unreadable")) || !aside.cd(QStringLiteral("unreadable")))
        return std::nullopt;
    QString target = aside.filePath(file.fileName());
    // Never overwrites a file already set aside. If "a.rec" is taken, it tries "2-a.rec", then
    // "3-a.rec", and so on until a name is free.
    for (int copy = 2; QFileInfo::exists(target); ++copy)
        target = aside.filePath(QStringLiteral("%1-%2").arg(copy).arg(file.fileName()));
    if (!QFile::rename(path, target))
        return std::nullopt;
    return target;
}

void reportUnreadable(EditorState& state, const QString& path, const QString& why)
{
    const std::optional<QString> aside = moveRecoveryAside(path);
    const QString where = aside ? QStringLiteral("It is moved to %1.").arg(*aside)
                                : QStringLiteral("It is left where it is.");
    tellAboutRecoveryFile(state, QStringLiteral("Unsaved work kept in %1 could not be read (%2), so it cannot be "
                                                "restored. %3")
                                     .arg(path, why, where));
}

} // namespace

void restoreWork(EditorState& state, const RecoveredWork& work)
{
    Document& document = state.document;
    // The background goes in first, and the kept pixels are then drawn over the whole canvas from
    // its origin.
    document.canvas.setBackground(work.background);
    document.canvas.drawPixels(work.canvas, work.canvas.rect(), QPoint(0, 0));
    document.currentPath = work.path;
    // The file as it stood when the work was last kept: Save asks before
    // writing over what another program saved since.
    document.currentFileStamp = work.fileStamp;
    document.currentTitle = work.title;
    state.view.caption = work.caption;
    // The new history starts from the restored canvas. Marking it never clean comes after, so that
    // the restored work reads as unsaved until it is saved, even before any step.
    startFreshHistory(state);
    document.history.setNeverClean();
}

bool offerRecovery(EditorState& state)
{
    offerUnfinishedInPlaceSaves(state);
    for (const OrphanedRecovery& orphan : claimOrphanedRecoveries()) {
        const FileBytes file = readFileHead(orphan.path, 1LL << 30);
        // A file that cannot even be read is not moved aside, since nothing is known of its
        // contents.
        if (file.error != 0) {
            tellAboutRecoveryFile(state, QStringLiteral("Unsaved work kept in %1 could not be read (%2). It is left "
                                                        "where it is.")
                                             .arg(orphan.path, qt_error_string(file.error)));
            continue;
        }
        const RecoveryReading reading = readRecovery(file.bytes);
        // Left untouched, so that the newer version that wrote it can still restore it.
        if (reading.problem == RecoveryProblem::NewerVersion) {
            tellAboutRecoveryFile(state, QStringLiteral("Unsaved work in %1 was kept by a newer version of "
                                                        "Pelmora Lite, which can restore it. It is left where it "
                                                        "is.")
                                             .arg(orphan.path));
            continue;
        }
        if (!reading.work) {
            reportUnreadable(state, orphan.path,
                             reading.problem == RecoveryProblem::NotRecovery ? QStringLiteral("not a recovery file")
                                                                            : QStringLiteral("cut short or damaged"));
            continue;
        }
        const std::optional<RecoveredWork>& work = reading.work;
        switch (askAbout(state, orphan.path, *work)) {
        case RecoveryAnswer::Restore:
            restoreWork(state, *work);
            // The recovery file goes once its work is on the canvas. The loop stops at the first
            // Restore, so any files not yet offered are not asked about at this start.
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
