#include "ui/recent_files_menu.h"

#include <QDir>
#include <QSettings>

namespace {

const QString filesKey = QStringLiteral("recentFiles");

} // namespace

RecentFilesMenu::RecentFilesMenu(QWidget* parent)
    : QMenu(QStringLiteral("Open Re&cent"), parent)
    , m_files(QSettings().value(filesKey).toStringList())
{
    setObjectName(QStringLiteral("recentMenu"));
    rebuild();
}

void RecentFilesMenu::setFiles(const QStringList& files)
{
    if (files == m_files)
        return;
    m_files = files;
    QSettings().setValue(filesKey, m_files);
    rebuild();
}

void RecentFilesMenu::rebuild()
{
    // Deleted later, not now: the list changes while one of its own items is
    // still being triggered. Out of the menu and its children at once.
    for (QAction* old : actions()) {
        removeAction(old);
        old->setParent(nullptr);
        old->deleteLater();
    }
    for (qsizetype i = 0; i < m_files.size(); ++i) {
        const QString path = m_files[i];
        // The whole path: textures of different aircraft often share a name.
        QString shown = QDir::toNativeSeparators(path);
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* item = addAction(i < 9 ? QStringLiteral("&%1  %2").arg(i + 1).arg(shown) : shown);
        item->setObjectName(QStringLiteral("recentFile%1").arg(i + 1));
        connect(item, &QAction::triggered, this, [this, path] { emit fileChosen(path); });
    }
    // Nothing to offer: the item stays in its place, greyed.
    menuAction()->setEnabled(!m_files.isEmpty());
}
