/*
 * Adds the selection commands to Edit, arrow-key nudges, and a timer that moves the selection's
 * dashes. showSelection enables these from the editor state and starts or stops the timer, and
 * marchSelection advances the dashes and redraws the outline. Every command goes through run with
 * a function of EditorState. addSelectionCommands must run before the other two, which use the
 * actions and the timer it makes.
 */
#include "ui/main_window.h"

#include "ops/clipboard.h"
#include "ops/selection_edit.h"
#include "tools/selection_tool.h"
#include "ui/canvas_box.h"
#include "ui/magnifier.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

namespace {

// How often the selection's dashes take a step.
constexpr int marchInterval = 150;

} // namespace

// Edit's new Copy and Paste work on the selection and float the picture; the
// form's Copy and Paste keep their whole-canvas behaviour under names of
// their own beside them.
void MainWindow::addSelectionCommands(QMenu* edit)
{
    // Adds a captioned, named action to Edit and sends its trigger through run. The handler is
    // generic, so both a function name and a lambda fit. The action is returned so that callers
    // can keep it.
    const auto addItem = [this, edit](const QString& caption, const char* name, const QKeySequence& key,
                                      auto handler) {
        QAction* action = edit->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, [this, handler] { run(handler); });
        return action;
    };
    addItem(QStringLiteral("Cu&t"), "cutAction", QKeySequence::Cut, cutSelectionCommand);
    addItem(QStringLiteral("&Copy"), "copyAction", QKeySequence::Copy, copySelectionCommand);
    addItem(QStringLiteral("&Paste"), "pasteAction", QKeySequence::Paste, pasteFloatingCommand);
    addItem(QStringLiteral("Paste in P&lace"), "pasteInPlaceAction", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V),
            pasteInPlaceCommand);
    addItem(QStringLiteral("&Delete"), "deleteAction", QKeySequence(Qt::Key_Delete), deleteSelectionCommand);
    addItem(QStringLiteral("Copy &Whole Canvas"), "copyWholeAction", QKeySequence(), copyCommand);
    addItem(QStringLiteral("Paste as W&hole Canvas"), "pasteWholeAction", QKeySequence(), pasteCommand);
    edit->addSeparator();
    addItem(QStringLiteral("Select &All"), "selectAllAction", QKeySequence::SelectAll, selectAll);
    addItem(QStringLiteral("D&eselect"), "deselectAction", QKeySequence(Qt::CTRL | Qt::Key_D), deselect);
    // Enter drops the picture only while one floats, so that otherwise it
    // still presses the focused button.
    m_dropAction = addItem(QStringLiteral("Dr&op Floating Selection"), "dropAction", QKeySequence(Qt::Key_Return),
                           dropFloating);
    // Replaces the single Return key that addItem set, so the keypad's Enter drops the picture
    // too.
    m_dropAction->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    // These actions are enabled by showSelection only while a picture floats.
    m_floatingActions = {
        m_dropAction,
        addItem(QStringLiteral("&Flip Floating Horizontally"), "flipFloatingAcross", QKeySequence(),
                [](EditorState& state) { flipFloating(state, Qt::Horizontal); }),
        addItem(QStringLiteral("Flip Floating &Vertically"), "flipFloatingDown", QKeySequence(),
                [](EditorState& state) { flipFloating(state, Qt::Vertical); }),
        addItem(QStringLiteral("Tur&n Floating 90\u00b0 Clockwise"), "turnFloating", QKeySequence(), turnFloating),
    };

    // The arrow keys move the selection only while there is one: otherwise
    // they stay with the focused control.
    const struct {
        int key;
        int dx, dy;
    } nudges[] = {{Qt::Key_Left, -1, 0}, {Qt::Key_Right, 1, 0}, {Qt::Key_Up, 0, -1}, {Qt::Key_Down, 0, 1}};
    for (const auto& nudge : nudges) {
        // A plain arrow moves by 1 pixel and Shift with it by 8; Shift+Left, for example, captures
        // dx -8 and dy 0.
        for (const int step : {1, 8}) {
            // Added to the window rather than to a menu, so no item shows, yet the keys act while
            // the window is active.
            auto* action = new QAction(this);
            action->setShortcut(step == 8 ? QKeySequence(Qt::SHIFT | nudge.key) : QKeySequence(nudge.key));
            connect(action, &QAction::triggered, this, [this, dx = nudge.dx * step, dy = nudge.dy * step] {
                run([dx, dy](EditorState& state) { nudgeSelection(state, dx, dy); });
            });
            addAction(action);
            m_nudgeActions.append(action);
        }
    }

    // Owned by the window; showSelection alone starts and stops it.
    m_antsTimer = new QTimer(this);
    m_antsTimer->setInterval(marchInterval);
    connect(m_antsTimer, &QTimer::timeout, this, &MainWindow::marchSelection);
}

void MainWindow::showSelection()
{
    const bool floating = isFloating(m_state);
    // An outline shows for a floating picture or for a selected area.
    const bool shown = floating || m_state.tool.selection.area;
    for (QAction* action : std::as_const(m_floatingActions))
        action->setEnabled(floating);
    for (QAction* action : std::as_const(m_nudgeActions))
        action->setEnabled(shown);
    // The timer is started only when it is idle, since starting a running QTimer restarts its
    // interval and frequent refreshes would keep postponing the step.
    if (shown && !m_antsTimer->isActive())
        m_antsTimer->start();
    else if (!shown)
        m_antsTimer->stop();
}

void MainWindow::marchSelection()
{
    // The phase cycles from 0 to 7, so 7 steps on to 0.
    m_state.view.antsPhase = (m_state.view.antsPhase + 1) % 8;
    // A floating picture's area takes the outline; with no area, an empty rectangle is passed.
    const QRect outlined = isFloating(m_state) ? floatingArea(m_state) : m_state.tool.selection.area.value_or(QRect());
    m_canvas->showArea(outlined);
    m_magnifier->showArea(outlined);
}
