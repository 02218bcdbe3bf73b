#include "files/recent_files.h"

#include "files/open_command.h"
#include "files/unsaved_work.h"

#include <QDir>
#include <QFileInfo>

void rememberRecentFile(EditorState& state, const QString& path)
{
    // One spelling per file, so that a file opened by a relative name at
    // start-up and later through the dialog is listed once.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList& recent = state.view.recentFiles;
    recent.removeAll(absolute);
    recent.prepend(absolute);
    while (recent.size() > recentFileCount)
        recent.removeLast();
}

void openRecentCommand(EditorState& state, const QString& path)
{
    if (!QFileInfo::exists(path)) {
        state.view.recentFiles.removeAll(path);
        state.services.dialogs.message(
            QStringLiteral("%1 is no longer there, so it has been taken off the recent files.")
                .arg(QDir::toNativeSeparators(path)),
            QStringLiteral("Open Recent"), MessageIcon::Exclamation);
        return;
    }
    // A file that is gone costs no question; one that is there replaces the
    // work as Open does.
    if (settleUnsavedWork(state))
        openFile(state, path);
}
