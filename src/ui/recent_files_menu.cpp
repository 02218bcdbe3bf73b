#include "ui/recent_files_menu.h"

#include "files/recent_files.h"

#include <QDir>
#include <QSettings>

namespace {

const QString filesKey = QStringLiteral("recentFiles");

} // namespace

RecentFilesMenu::RecentFilesMenu(QWidget* parent)
    : QMenu(QStringLiteral("Open Re&cent"), parent)
    , m_files(QSettings().value(filesKey).toStringList().mid(0, recentFileCount))
{
    setObjectName(QStringLiteral("recentMenu"));
    // One item per place in the list, made once: the list changes while one
    // of its own items is being triggered, so items are shown and hidden,
    // never deleted.
    for (int number = 1; number <= recentFileCount; ++number) {
        QAction* item = addAction(QString());
        item->setObjectName(QStringLiteral("recentFile%1").arg(number));
        connect(item, &QAction::triggered, this, [this, item] { emit fileChosen(item->data().toString()); });
    }
    showFiles();
}

void RecentFilesMenu::setFiles(const QStringList& files)
{
    if (files == m_files)
        return;
    m_files = files.mid(0, recentFileCount);
    QSettings().setValue(filesKey, m_files);
    showFiles();
}

void RecentFilesMenu::showFiles()
{
    const QList<QAction*> items = actions();
    for (qsizetype i = 0; i < items.size(); ++i) {
        QAction* item = items[i];
        const bool listed = i < m_files.size();
        item->setVisible(listed);
        item->setData(listed ? m_files[i] : QString());
        // The whole path: textures of different aircraft often share a name.
        QString shown = listed ? QDir::toNativeSeparators(m_files[i]) : QString();
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        item->setText(QStringLiteral("&%1  %2").arg(i + 1).arg(shown));
    }
    // Nothing to offer: the item stays in its place, greyed.
    menuAction()->setEnabled(!m_files.isEmpty());
}
