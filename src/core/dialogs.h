#pragma once

#include "core/import_choice.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

enum class MessageIcon { None, Exclamation, Question };
// Dismissed: a question closed with Escape or its close control, which
// answers neither Yes nor No; commands take it as the answer that changes
// nothing.
enum class MessageAnswer { Ok, Yes, No, Dismissed };
// Open and Save take textures and pictures; Import takes pictures, Export
// writes a PNG.
enum class FileDialogMode { Open, Save, Import, Export };

// One line of a list of keys: the keys ("Ctrl+Y, Ctrl+Shift+Z") and what
// they do.
struct KeyHelp {
    QString keys;
    QString does;
};

// A picture being read for Import away from the window's thread, and what
// each choice makes of it once read. The window's thread asks; the reading
// goes on meanwhile.
class ImportSource {
public:
    virtual ~ImportSource() = default;
    // How far reading has come, 0 to 100.
    virtual int percentRead() const = 0;
    // Whether reading has ended, with a picture or without one.
    virtual bool finished() const = 0;
    // Blocks until reading has ended.
    virtual void wait() = 0;
    // Once finished: the picture's size, or an empty size when it could not
    // be read.
    virtual QSize pictureSize() const = 0;
    // Once finished with a picture: what the choice makes of it, computed on
    // the caller's thread each time it is asked.
    virtual ImportResult make(const ImportChoice& choice) = 0;
};

struct ImportAnswer {
    ImportChoice choice;
    ImportResult result; // as make(choice) gave it to the preview
};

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
    // How the picture `source` is reading is to be imported, chosen while a
    // preview shows what each choice makes; nothing when the user cancels or
    // the picture could not be read (the command then says why). The answer
    // carries the result the preview showed, so that nothing is computed
    // twice. Dialogs that cannot ask cancel.
    virtual std::optional<ImportAnswer> chooseImport(const QString& name, ImportSource& source, ImportChoice initial)
    {
        Q_UNUSED(name);
        Q_UNUSED(source);
        Q_UNUSED(initial);
        return std::nullopt;
    }

    // A list of keys and what they do, in two columns the user reads and
    // closes. Dialogs that show nothing ignore it.
    virtual void showKeys(const QString& title, const std::vector<KeyHelp>& keys)
    {
        Q_UNUSED(title);
        Q_UNUSED(keys);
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
