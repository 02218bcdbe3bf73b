#include "ui/key_list_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>

KeyListDialog::KeyListDialog(const QString& title, const std::vector<KeyHelp>& keys, QWidget* parent)
    : QDialog(parent)
    , m_list(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("keyListDialog"));
    setWindowTitle(title);

    m_list->setObjectName(QStringLiteral("keyList"));
    m_list->setHeaderLabels({QStringLiteral("Keys"), QStringLiteral("What they do")});
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAlternatingRowColors(true);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setWordWrap(false);
    QString copied = title + QLatin1Char('\n');
    for (const KeyHelp& key : keys) {
        new QTreeWidgetItem(m_list, {key.keys, key.does});
        copied += key.keys + QLatin1Char('\t') + key.does + QLatin1Char('\n');
    }
    m_list->resizeColumnToContents(0);
    m_list->resizeColumnToContents(1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(buttons);

    auto* copy = new QShortcut(QKeySequence::Copy, this);
    connect(copy, &QShortcut::activated, this, [copied] { QGuiApplication::clipboard()->setText(copied); });

    // Every column whole, and every line as far as the screen has room; a
    // list taller than that scrolls.
    const int frame = 2 * m_list->frameWidth();
    int width = frame + m_list->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < m_list->columnCount(); ++column)
        width += m_list->columnWidth(column);
    const int height = frame + m_list->header()->sizeHint().height()
        + m_list->topLevelItemCount() * m_list->sizeHintForRow(0);
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QSize room = screen->availableGeometry().size() * 3 / 4;
    m_list->setMinimumSize(QSize(width, height).boundedTo(room));
}
