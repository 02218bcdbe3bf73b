#pragma once

#include "core/dialogs.h"

#include <QStringList>
#include <deque>
#include <gtest/gtest.h>
#include <functional>
#include <utility>
#include <vector>

struct AskedQuestion {
    QString text;
    QString title;
    QStringList answers; // as shown, access-key marks removed
};

// An Import dialog as shown: what it said about the picture (its size once
// read, empty when it could not be), the choice it started with, and its
// preview of the choice it was answered with.
struct OfferedImport {
    QString name;
    QSize size;
    ImportChoice initial;
    ImportResult preview;
};

struct ShownMessage {
    QString text;
    QString title;
    MessageIcon icon;
};

// Answers dialogs from a script and records what was shown. An unscripted
// question is answered No, an unscripted question with named answers gets its
// last answer (the one that changes nothing), and an unscripted file dialog or
// Import dialog is cancelled.
class ScriptedDialogs : public Dialogs {
public:
    std::deque<MessageAnswer> answers;
    // Named answers to questions with named answers: "Save", "Discard".
    std::deque<QString> choices;
    std::vector<AskedQuestion> questions;
    std::deque<std::optional<QString>> files;
    std::deque<std::optional<ImportChoice>> imports;
    std::vector<OfferedImport> importsOffered;

    std::vector<ShownMessage> messages;
    // Each list of keys shown, with its title.
    std::vector<std::pair<QString, std::vector<KeyHelp>>> keyLists;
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

    // As the real dialog does: it waits for the picture, closes by itself
    // when it cannot be read, and answers with the very result its preview
    // showed.
    std::optional<ImportAnswer> chooseImport(const QString& name, ImportSource& source, ImportChoice initial) override
    {
        std::optional<ImportChoice> answer;
        if (!imports.empty()) {
            answer = imports.front();
            imports.pop_front();
        }
        source.wait();
        const QSize size = source.pictureSize();
        if (size.isEmpty()) {
            importsOffered.push_back({name, size, initial, {}});
            return std::nullopt;
        }
        const ImportResult shown = source.make(answer.value_or(initial));
        importsOffered.push_back({name, size, initial, shown});
        if (!answer)
            return std::nullopt;
        return ImportAnswer {*answer, shown};
    }

    void showKeys(const QString& title, const std::vector<KeyHelp>& keys) override
    {
        keyLists.emplace_back(title, keys);
    }

    void setWaitCursor(bool waiting) override
    {
        waitCursorDepth += waiting ? 1 : -1;
        if (waiting)
            ++waitCursorShown;
    }

protected:
    int showQuestion(const QString& text, const QString& title, const QStringList& offered) override
    {
        QStringList shown;
        for (const QString& answer : offered)
            shown << QString(answer).remove(QLatin1Char('&'));
        questions.push_back({text, title, shown});
        if (whileShown)
            whileShown();
        if (choices.empty())
            return static_cast<int>(shown.size()) - 1;
        const QString choice = choices.front();
        choices.pop_front();
        const auto index = shown.indexOf(choice);
        if (index < 0)
            ADD_FAILURE() << "scripted answer " << choice.toStdString() << " not offered";
        return index < 0 ? static_cast<int>(shown.size()) - 1 : static_cast<int>(index);
    }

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
