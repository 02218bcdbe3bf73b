#pragma once

#include "core/dialogs.h"

#include <deque>
#include <functional>
#include <vector>

struct ShownMessage {
    QString text;
    QString title;
    MessageIcon icon;
};

// Answers dialogs from a script and records what was shown. An unscripted
// question is answered No and an unscripted file dialog is cancelled.
class ScriptedDialogs : public Dialogs {
public:
    std::deque<MessageAnswer> answers;
    std::deque<std::optional<QString>> files;

    std::vector<ShownMessage> messages;
    std::vector<FileDialogMode> fileDialogs;
    std::vector<QString> fileDialogStartPaths;
    // Called as each message is shown, after the window has shown the state.
    std::function<void()> whileShown;
    int waitCursorDepth = 0;
    int waitCursorShown = 0;

    std::optional<QString> chooseFile(FileDialogMode mode, const QString& currentPath) override
    {
        fileDialogs.push_back(mode);
        fileDialogStartPaths.push_back(currentPath);
        std::optional<QString> answer;
        if (!files.empty()) {
            answer = files.front();
            files.pop_front();
        }
        return answer;
    }

    void setWaitCursor(bool waiting) override
    {
        waitCursorDepth += waiting ? 1 : -1;
        if (waiting)
            ++waitCursorShown;
    }

protected:
    MessageAnswer showMessage(const QString& text, const QString& title, MessageIcon icon) override
    {
        messages.push_back({text, title, icon});
        if (whileShown)
            whileShown();
        if (icon != MessageIcon::Question)
            return MessageAnswer::Ok;
        if (answers.empty())
            return MessageAnswer::No;
        const MessageAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
};
