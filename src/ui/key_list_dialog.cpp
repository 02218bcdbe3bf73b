/*
 * Shows a read-only two-column list of keys and what they do, with OK to close. The constructor
 * fills a QTreeWidget from the KeyHelp entries, sizes both columns to their contents, then sets
 * the list's minimum size from those widths and its row count, capped by the screen.
 */
#include "ui/key_list_dialog.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

KeyListDialog::KeyListDialog(const QString& title, const std::vector<KeyHelp>& keys, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("keyListDialog"));
    setWindowTitle(title);

    auto* list = new QTreeWidget(this);
    list->setObjectName(QStringLiteral("keyList"));
    list->setHeaderLabels({QStringLiteral("Keys"), QStringLiteral("What they do")});
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAlternatingRowColors(true);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFocusPolicy(Qt::NoFocus);
    list->setWordWrap(false);
    for (const KeyHelp& key : keys)
        new QTreeWidgetItem(list, {key.keys, key.does});
    // Sized only after every item is in, so each column fits its longest entry.
    list->resizeColumnToContents(0);
    list->resizeColumnToContents(1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list);
    layout->addWidget(buttons);

    // Every column whole, and every line as far as the screen has room; a
    // list taller than that scrolls.
    const int frame = 2 * list->frameWidth();
    // The vertical scroll bar's width is always counted, so a list that does scroll still shows
    // the second column whole.
    int width = frame + list->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < list->columnCount(); ++column)
        width += list->columnWidth(column);
    const int height = frame + list->header()->sizeHint().height()
        + list->topLevelItemCount() * list->sizeHintForRow(0);
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // Three quarters of the free screen each way: 1920x1080 gives room for 1440x810.
    const QSize room = screen->availableGeometry().size() * 3 / 4;
    list->setMinimumSize(QSize(width, height).boundedTo(room));
}
