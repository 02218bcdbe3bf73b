#pragma once

#include "core/intake_choice.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

enum class MessageIcon { None, Exclamation, Question };
// Dismissed: a question closed with Escape or its close control, which
// answers neither Yes nor No; commands take it as the answer that changes
// nothing.
enum class MessageAnswer { Ok, Yes, No, Dismissed };
// Open and Save take textures and pictures; Import takes pictures, Export
// writes a PNG.
enum class FileDialogMode { Open, Save, Import, Export };

// Everything modal the handlers show, and the wait cursor. The window gives
// the real dialogs; tests give a scripted stand-in that answers and records.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A question gets Yes, No or Dismissed; the other icons get OK.
    // Whatever the handler has changed so far is shown first, so a message
    // never stands in front of a picture or a caption it is about but that
    // is not there yet.
    MessageAnswer message(const QString& text, const QString& title, MessageIcon icon)
    {
        if (m_showState)
            m_showState();
        return showMessage(text, title, icon);
    }
    // A question whose answers Yes and No cannot name ("Save", "Discard",
    // "Cancel"); returns the index of the answer given. The first answer is
    // the default; the last is what Escape or closing the box gives, so it is
    // the one that changes nothing. An '&' marks an answer's access key. The
    // window catches up first, as for a message.
    int ask(const QString& text, const QString& title, const QStringList& answers)
    {
        if (m_showState)
            m_showState();
        return showQuestion(text, title, answers);
    }
    // The chosen path, or nothing when the user cancels. currentPath is the
    // file the dialog last held, so it can start there.
    virtual std::optional<QString> chooseFile(FileDialogMode mode, const QString& currentPath) = 0;
    virtual void setWaitCursor(bool waiting) = 0;
    // How a picture of the given name and size is to be imported, chosen
    // while `preview` shows the canvas each choice gives; nothing when the
    // user cancels. Dialogs that cannot ask cancel.
    virtual std::optional<PictureIntake> chooseImport(const QString& name, QSize size,
                                                      const std::function<QImage(PictureIntake)>& preview,
                                                      PictureIntake initial)
    {
        Q_UNUSED(name);
        Q_UNUSED(size);
        Q_UNUSED(preview);
        Q_UNUSED(initial);
        return std::nullopt;
    }

    // How the window shows the editor state; called before every message.
    void setStateShower(std::function<void()> showState) { m_showState = std::move(showState); }

protected:
    virtual MessageAnswer showMessage(const QString& text, const QString& title, MessageIcon icon) = 0;
    // Dialogs that cannot ask give the answer that changes nothing.
    virtual int showQuestion(const QString& text, const QString& title, const QStringList& answers)
    {
        Q_UNUSED(text);
        Q_UNUSED(title);
        return static_cast<int>(answers.size()) - 1;
    }

private:
    std::function<void()> m_showState;
};

// Shows the wait cursor for as long as it lives.
class WaitCursor {
public:
    explicit WaitCursor(Dialogs& dialogs)
        : m_dialogs(dialogs)
    {
        m_dialogs.setWaitCursor(true);
    }
    ~WaitCursor() { m_dialogs.setWaitCursor(false); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    Dialogs& m_dialogs;
};
