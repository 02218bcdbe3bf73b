#include "ui/main_window.h"

#include "files/drop_command.h"
#include "files/export_command.h"
#include "files/import_command.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QSettings>

namespace {

const QString ditherSetting = QStringLiteral("pictures/dither");

} // namespace

void MainWindow::addPictureCommands(QMenu* file)
{
    const auto addCommand = [this, file](const QString& caption, const QString& name, auto handler) {
        QAction* action = file->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, [this, handler] { run(handler); });
    };
    addCommand(QStringLiteral("&Import Picture..."), QStringLiteral("importPicture"), importCommand);
    addCommand(QStringLiteral("&Export PNG..."), QStringLiteral("exportPng"), exportCommand);
}

void MainWindow::addDitherChoice(QMenu* edit)
{
    QAction* dither = edit->addAction(QStringLiteral("&Dither Pictures"));
    dither->setObjectName(QStringLiteral("ditherPictures"));
    dither->setCheckable(true);
    const auto apply = [this](bool on) {
        m_state.tool.pictureSnap = on ? SnapMethod::Dither : SnapMethod::Nearest;
    };
    dither->setChecked(QSettings().value(ditherSetting, false).toBool());
    apply(dither->isChecked());
    connect(dither, &QAction::toggled, this, [apply](bool on) {
        apply(on);
        QSettings().setValue(ditherSetting, on);
    });
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (dropAccepted(*event->mimeData()))
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const QMimeData* dropped = event->mimeData();
    if (!dropAccepted(*dropped))
        return;
    event->acceptProposedAction();
    // The drag's source waits until the drop has ended, so whatever the drop
    // then asks or reports comes after it.
    QMetaObject::invokeMethod(
        this, [this, drop = readDrop(*dropped)] { run([&drop](EditorState& state) { dropCommand(state, drop); }); },
        Qt::QueuedConnection);
}
