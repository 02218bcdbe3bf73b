#pragma once

#include <QPlainTextEdit>

// A plain text box that takes only text from a paste or a drop. With nothing
// on the clipboard (nothing copied yet, or the program that copied has quit)
// a paste brings data of no format at all, which Qt 6.4's text control reads
// past the end of; here such data, or data without text, adds nothing.
//
// Ctrl+Shift+V, which many programs' text boxes take as a paste of plain
// text, pastes text here too rather than the window's Paste in Place.
class TextBox : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};
