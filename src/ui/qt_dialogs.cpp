#include "ui/qt_dialogs.h"

#include "files/picture_formats.h"
#include "ui/import_dialog.h"
#include "ui/key_list_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>

namespace {

const QString lastFolderKey = QStringLiteral("fileDialog/lastFolder");
const QString lastTextureEndingKey = QStringLiteral("fileDialog/lastTextureEnding");

// The ending a name typed without one gets, so that the file is listed again
// under the filter it was saved with: the texture ending last saved (.oaf at
// first), PNG for pictures, none for all files.
QString endingForFilter(const QString& filter)
{
    if (filter.startsWith(QStringLiteral("FS Textures")))
        return QSettings().value(lastTextureEndingKey, QStringLiteral("oaf")).toString();
    if (filter.startsWith(QStringLiteral("Pictures")))
        return QStringLiteral("png");
    return {};
}

// Where a file dialog starts. Open starts in the last folder used, where the
// next texture most likely is; Save starts at the current file, so that the
// name it proposes is where the file came from. The current file is selected
// wherever the dialog starts beside it.
void startAt(QFileDialog& dialog, FileDialogMode mode, const QString& currentPath)
{
    const QString lastFolder = QSettings().value(lastFolderKey).toString();
    const bool lastFolderThere = !lastFolder.isEmpty() && QFileInfo(lastFolder).isDir();
    const bool currentFirst = mode == FileDialogMode::Save || mode == FileDialogMode::Export || !lastFolderThere;
    if (!currentPath.isEmpty()
        && (currentFirst || QFileInfo(currentPath).absolutePath() == QFileInfo(lastFolder).absoluteFilePath())) {
        // Import hands over a folder to start in, the others a file.
        if (QFileInfo(currentPath).isDir())
            dialog.setDirectory(currentPath);
        else
            dialog.selectFile(currentPath);
    } else if (lastFolderThere)
        dialog.setDirectory(lastFolder);
}

// Ctrl+C in a box copies its title and text, so that an error can be pasted
// into a report.
void copiedWithCtrlC(QWidget& box, const QString& title, const QString& text)
{
    auto* copy = new QShortcut(QKeySequence::Copy, &box);
    QObject::connect(copy, &QShortcut::activated, &box, [title, text] {
        QGuiApplication::clipboard()->setText(title + QLatin1Char('\n') + text);
    });
}

void prepareBox(QMessageBox& box, const QString& text, const QString& title)
{
    box.setWindowTitle(title);
    box.setText(text);
    copiedWithCtrlC(box, title, text);
}

} // namespace

MessageAnswer QtDialogs::showMessage(const QString& text, const QString& title, MessageIcon icon)
{
    QMessageBox box(m_parent);
    prepareBox(box, text, title);
    switch (icon) {
    case MessageIcon::Question: {
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Escape and the close control would otherwise press No, which lets
        // work go; a button nobody sees takes them, so that closing the box
        // answers nothing.
        QAbstractButton* dismiss = box.addButton(QMessageBox::Cancel);
        dismiss->hide();
        box.setEscapeButton(dismiss);
        box.exec();
        if (box.clickedButton() == box.button(QMessageBox::Yes))
            return MessageAnswer::Yes;
        if (box.clickedButton() == box.button(QMessageBox::No))
            return MessageAnswer::No;
        return MessageAnswer::Dismissed;
    }
    case MessageIcon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case MessageIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return MessageAnswer::Ok;
}

void QtDialogs::showKeys(const QString& title, const std::vector<KeyHelp>& keys)
{
    KeyListDialog dialog(title, keys, m_parent);
    // As a message is copied: a line a key.
    QString lines;
    for (const KeyHelp& key : keys)
        lines += key.keys + QLatin1Char('\t') + key.does + QLatin1Char('\n');
    copiedWithCtrlC(dialog, title, lines);
    dialog.exec();
}

int QtDialogs::showQuestion(const QString& text, const QString& title, const QStringList& answers)
{
    QMessageBox box(m_parent);
    prepareBox(box, text, title);
    box.setIcon(QMessageBox::Question);
    QList<QPushButton*> buttons;
    for (qsizetype i = 0; i < answers.size(); ++i) {
        // The roles only place the buttons as the desktop expects: the first
        // goes ahead, the last changes nothing.
        const QMessageBox::ButtonRole role = i == 0 ? QMessageBox::AcceptRole
            : i == answers.size() - 1               ? QMessageBox::RejectRole
                                                    : QMessageBox::DestructiveRole;
        buttons.append(box.addButton(answers[i], role));
    }
    if (buttons.isEmpty())
        return -1;
    box.setDefaultButton(buttons.constFirst());
    box.setEscapeButton(buttons.constLast());
    box.exec();
    const auto given = buttons.indexOf(qobject_cast<QPushButton*>(box.clickedButton()));
    return given < 0 ? static_cast<int>(buttons.size()) - 1 : static_cast<int>(given);
}

std::optional<QString> QtDialogs::chooseFile(FileDialogMode mode, const QString& currentPath)
{
    // Qt's own dialog: its filters ignore case, so CESSNA.0AF is listed too.
    QFileDialog dialog(m_parent);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(fileDialogFilter(mode));
    switch (mode) {
    case FileDialogMode::Open:
    case FileDialogMode::Import:
        dialog.setWindowTitle(mode == FileDialogMode::Open ? QStringLiteral("Open") : QStringLiteral("Import Picture"));
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        break;
    case FileDialogMode::Save:
    case FileDialogMode::Export:
        dialog.setWindowTitle(mode == FileDialogMode::Save ? QStringLiteral("Save As") : QStringLiteral("Export PNG"));
        // It asks before replacing a file that exists, as the toolkit's save
        // dialog does: a slip onto another texture's name must not cost it.
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        if (mode == FileDialogMode::Export) {
            dialog.setDefaultSuffix(QStringLiteral("png"));
        } else {
            dialog.setDefaultSuffix(endingForFilter(dialog.selectedNameFilter()));
            QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                             [&dialog](const QString& filter) { dialog.setDefaultSuffix(endingForFilter(filter)); });
        }
        break;
    }
    startAt(dialog, mode, currentPath);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString chosen = dialog.selectedFiles().constFirst();
    QSettings().setValue(lastFolderKey, QFileInfo(chosen).absolutePath());
    if (mode == FileDialogMode::Save && isTextureName(chosen))
        QSettings().setValue(lastTextureEndingKey, QFileInfo(chosen).suffix());
    return chosen;
}

std::optional<ImportAnswer> QtDialogs::chooseImport(const QString& name, ImportSource& source, ImportChoice initial)
{
    ImportDialog dialog(name, source, initial, m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return ImportAnswer {dialog.choice(), dialog.shownResult()};
}

void QtDialogs::setWaitCursor(bool waiting)
{
    if (waiting)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}
