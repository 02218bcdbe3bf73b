/*
 * Builds the File menu's picture commands and the Edit menu's dither choice, and takes files
 * dropped on the window. The Import dialog's last answers are kept in the settings file as words
 * and loaded into m_state.tool.lastImport when the menu is built; after each import a changed
 * answer is written back. A drop is accepted inside the event but handled only once the event loop
 * next runs.
 */
#include "ui/main_window.h"

#include "files/drop_command.h"
#include "files/export_command.h"
#include "ops/import_command.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QSettings>

namespace {

// Separate from importDitherKey: this one is the Edit menu's choice, which sets pictureSnap, while
// that one is the Import dialog's own remembered answer.
const QString ditherSetting = QStringLiteral("pictures/dither");
const QString importFramingKey = QStringLiteral("import/framing");
const QString importScalingKey = QStringLiteral("import/scaling");
const QString importDitherKey = QStringLiteral("import/dither");
const QString importPlacementKey = QStringLiteral("import/placement");
const QString importKeepEntriesKey = QStringLiteral("import/keepEntries");

// Words rather than numbers in the settings file, so that a reordered enum
// cannot turn one remembered choice into another.
const QStringList framingWords {QStringLiteral("inside"), QStringLiteral("fill"), QStringLiteral("stretch"),
                                QStringLiteral("own size")};

std::optional<ImportChoice> rememberedImport()
{
    const QSettings settings;
    // A missing or unknown framing word gives -1, and then nothing at all is remembered, not even
    // the other keys.
    const auto framing = framingWords.indexOf(settings.value(importFramingKey).toString());
    if (framing < 0)
        return std::nullopt;
    ImportChoice choice;
    choice.framing = static_cast<Framing>(framing);
    // Each other key has a fallback: any scaling but "nearest" reads as Smooth, any placement but
    // "floating" as ReplaceCanvas, and keepEntries defaults to true.
    choice.scaling = settings.value(importScalingKey).toString() == QLatin1String("nearest") ? Fit::Nearest
                                                                                           : Fit::Smooth;
    choice.method = settings.value(importDitherKey).toBool() ? SnapMethod::Dither : SnapMethod::Nearest;
    choice.placement = settings.value(importPlacementKey).toString() == QLatin1String("floating")
        ? Placement::Floating
        : Placement::ReplaceCanvas;
    choice.keepEntries = settings.value(importKeepEntriesKey, true).toBool();
    return choice;
}

void rememberImport(const ImportChoice& choice)
{
    QSettings settings;
    // A framing beyond framingWords is stored as an empty word, which rememberedImport reads back
    // as no remembered choice.
    settings.setValue(importFramingKey, framingWords.value(static_cast<int>(choice.framing)));
    settings.setValue(importScalingKey,
                      choice.scaling == Fit::Nearest ? QStringLiteral("nearest") : QStringLiteral("smooth"));
    settings.setValue(importDitherKey, choice.method == SnapMethod::Dither);
    settings.setValue(importPlacementKey, choice.placement == Placement::Floating ? QStringLiteral("floating")
                                                                                  : QStringLiteral("replace"));
    settings.setValue(importKeepEntriesKey, choice.keepEntries);
}

} // namespace

void MainWindow::addPictureCommands(QMenu* file)
{
    // handler is copied into each action's slot, so the lambdas passed below outlive this call.
    const auto addCommand = [this, file](const QString& caption, const QString& name, auto handler) {
        QAction* action = file->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, [this, handler] { run(handler); });
    };
    // The Import dialog starts as it was last answered, in this run or before.
    m_state.tool.lastImport = rememberedImport();
    addCommand(QStringLiteral("&Import Picture..."), QStringLiteral("importPicture"), [](EditorState& state) {
        const std::optional<ImportChoice> before = state.tool.lastImport;
        importCommand(state);
        // The settings file is written only when the import leaves a choice different from the one
        // it started with.
        if (state.tool.lastImport && state.tool.lastImport != before)
            rememberImport(*state.tool.lastImport);
    });
    addCommand(QStringLiteral("&Export PNG..."), QStringLiteral("exportPng"), exportCommand);
}

void MainWindow::addDitherChoice(QMenu* edit)
{
    QAction* dither = edit->addAction(QStringLiteral("D&ither Pictures"));
    dither->setObjectName(QStringLiteral("ditherPictures"));
    dither->setCheckable(true);
    const auto apply = [this](bool on) {
        m_state.tool.pictureSnap = on ? SnapMethod::Dither : SnapMethod::Nearest;
    };
    dither->setChecked(QSettings().value(ditherSetting, false).toBool());
    // setChecked runs before connect, so the remembered value reaches pictureSnap here without
    // being written back to the settings.
    apply(dither->isChecked());
    connect(dither, &QAction::toggled, this, [apply](bool on) {
        apply(on);
        QSettings().setValue(ditherSetting, on);
    });
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // Left unaccepted, the drag is refused and no drop follows.
    if (dropAccepted(*event->mimeData()))
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const QMimeData* dropped = event->mimeData();
    if (!dropAccepted(*dropped))
        return;
    // readDrop copies what the drop carries now, while the event's data still exists, because the
    // queued call runs after this handler returns.
    event->acceptProposedAction();
    // The drag's source waits until the drop has ended, so whatever the drop
    // then asks or reports comes after it.
    QMetaObject::invokeMethod(
        this, [this, drop = readDrop(*dropped)] { run([&drop](EditorState& state) { dropCommand(state, drop); }); },
        Qt::QueuedConnection);
}
