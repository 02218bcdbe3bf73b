#pragma once

#include "core/dialogs.h"

// Answers every message with OK (a question with Yes) and every file dialog
// with one fixed path, or a cancel when there is none; shows nothing.
class QuietDialogs : public Dialogs {
public:
    explicit QuietDialogs(std::optional<QString> path = std::nullopt)
        : m_path(std::move(path))
    {
    }
    std::optional<QString> chooseFile(FileDialogMode, const QString&) override { return m_path; }
    void setWaitCursor(bool) override { }

protected:
    MessageAnswer showMessage(const QString&, const QString&, MessageIcon icon) override
    {
        return icon == MessageIcon::Question ? MessageAnswer::Yes : MessageAnswer::Ok;
    }

private:
    std::optional<QString> m_path;
};
