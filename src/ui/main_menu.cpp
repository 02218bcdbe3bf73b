#include "ui/main_window.h"

#include "files/new_command.h"
#include "files/open_command.h"
#include "files/revert_command.h"
#include "files/save_command.h"
#include "files/save_in_place.h"
#include "files/recent_files.h"
#include "ops/quadrants.h"
#include "ops/undo_redo.h"
#include "ui/help_texts.h"
#include "ui/recent_files_menu.h"
#include "ui/view_scale.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

// The Transform button's popup: the same menu is on the menu bar.
void MainWindow::buildTransformMenu()
{
    m_transformMenu = new QMenu(QStringLiteral("&Transformations"), this);
    m_transformMenu->setObjectName(QStringLiteral("Transformations"));
    for (const TransformSubmenu& submenu : transformMenu()) {
        QMenu* sub = m_transformMenu->addMenu(submenu.caption);
        sub->setObjectName(submenu.code);
        for (const TransformItem& item : submenu.items) {
            QAction* action = sub->addAction(item.caption);
            action->setObjectName(item.code);
            connect(action, &QAction::triggered, this, [this, apply = item.apply] { run(apply); });
        }
    }
}

// Menu titles take access keys the form's buttons leave free (Alt+O, S, C, P,
// T and X are the buttons'). The standard keys of New, Open, Save, Save As
// and Quit go beside them.
void MainWindow::buildMenuBar()
{
    QMenuBar* bar = menuBar();
    const auto addCommand = [this](QMenu* menu, const QString& caption, auto handler) {
        QAction* action = menu->addAction(caption);
        connect(action, &QAction::triggered, this, [this, handler] { run(handler); });
        return action;
    };

    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("fileMenu"));
    QAction* newItem = addCommand(file, QStringLiteral("&New"), newCommand);
    newItem->setObjectName(QStringLiteral("newAction"));
    newItem->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    addCommand(file, QStringLiteral("&Open..."), openCommand)->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    m_recentMenu = new RecentFilesMenu(file);
    file->addMenu(m_recentMenu);
    connect(m_recentMenu, &RecentFilesMenu::fileChosen, this,
            [this](const QString& path) { run([&path](EditorState& state) { openRecentCommand(state, path); }); });
    // Save writes the current file where it is; Save As, like the form's
    // Save button, always asks for the name.
    QAction* save = addCommand(file, QStringLiteral("&Save"), saveInPlaceCommand);
    save->setObjectName(QStringLiteral("saveAction"));
    save->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    QAction* saveAs = addCommand(file, QStringLiteral("Save &As..."), saveCommand);
    saveAs->setObjectName(QStringLiteral("saveAsAction"));
    saveAs->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    addCommand(file, QStringLiteral("&Revert"), revertCommand);
    file->addSeparator();
    addPictureCommands(file);
    file->addSeparator();
    QAction* exit = file->addAction(QStringLiteral("E&xit"));
    exit->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    connect(exit, &QAction::triggered, this, &MainWindow::exitCommand);

    QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("editMenu"));
    // The texts name the step ("&Undo Line") once there is one: refresh()
    // keeps them up.
    m_undoAction = addCommand(edit, QStringLiteral("&Undo"), undoCommand);
    m_undoAction->setObjectName(QStringLiteral("undoAction"));
    m_undoAction->setShortcut(QKeySequence::Undo);
    m_redoAction = addCommand(edit, QStringLiteral("&Redo"), redoCommand);
    m_redoAction->setObjectName(QStringLiteral("redoAction"));
    // Both of the keys people know for it, on every desktop.
    m_redoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    edit->addSeparator();
    addSelectionCommands(edit);
    edit->addSeparator();
    addDitherChoice(edit);

    QMenu* view = bar->addMenu(QStringLiteral("&View"));
    view->setObjectName(QStringLiteral("viewMenu"));
    m_viewScales = addViewScaleItems(view);
    connect(m_viewScales, &QActionGroup::triggered, this,
            [this](QAction* item) { chooseViewScale(item->data().toInt()); });
    view->addSeparator();
    addMagnifierCommands(view);

    // The Transform button's submenus, the very same menus and items; the
    // button keeps Alt+T.
    QMenu* transform = bar->addMenu(QStringLiteral("T&ransform"));
    transform->setObjectName(QStringLiteral("transformMenu"));
    for (QAction* submenu : m_transformMenu->actions())
        transform->addAction(submenu);

    QMenu* tools = bar->addMenu(QStringLiteral("Too&ls"));
    tools->setObjectName(QStringLiteral("toolsMenu"));
    buildToolsMenu(tools);

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("helpMenu"));
    addCommand(help, QStringLiteral("&Keyboard Shortcuts"), showKeyboardShortcuts);
    addCommand(help, QStringLiteral("&About Pelmora Lite"), showAbout);
}
