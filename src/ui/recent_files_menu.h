#pragma once

#include <QMenu>
#include <QStringList>

// File -> Open Recent: an item per file, newest first, with its number as the
// access key. The list is kept between runs (QSettings).
class RecentFilesMenu : public QMenu {
    Q_OBJECT
public:
    // Starts with the list kept from the last run.
    explicit RecentFilesMenu(QWidget* parent);

    const QStringList& files() const { return m_files; }
    // Shows the list and keeps it for the next run; an unchanged list costs
    // nothing, so the window can pass it on every refresh.
    void setFiles(const QStringList& files);

signals:
    void fileChosen(const QString& path);

private:
    void showFiles();

    QStringList m_files;
};
