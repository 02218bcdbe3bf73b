/*
 * Shows the program's dialogs as Qt widgets, each opened modally over m_parent.
 */
#pragma once

#include "core/dialogs.h"

class QWidget;

// The dialogs people see: Qt's message boxes and Qt's own file dialog.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent = nullptr)
        : m_parent(parent)
    {
    }
    // The parent can be given after construction, before any dialog is shown.
    void setParent(QWidget* parent) { m_parent = parent; }

    std::optional<QString> chooseFile(FileDialogMode mode, const QString& currentPath) override;
    std::optional<ImportAnswer> chooseImport(const QString& name, ImportSource& source,
                                             ImportChoice initial) override;
    void setWaitCursor(bool waiting) override;
    void showKeys(const QString& title, const std::vector<KeyHelp>& keys) override;

protected:
    MessageAnswer showMessage(const QString& text, const QString& title, MessageIcon icon) override;
    int showQuestion(const QString& text, const QString& title, const QStringList& answers) override;

private:
    // May be null, and then the boxes open with no parent window.
    QWidget* m_parent;
};
