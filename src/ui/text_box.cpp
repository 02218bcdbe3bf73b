/*
 * Makes Ctrl+Shift+V paste into the box, and lets a paste or a drop add only data that has text.
 */
#include "ui/text_box.h"

#include <QKeyEvent>
#include <QMimeData>

namespace {

bool pastesPlainText(const QKeyEvent* key)
{
    return key->keyCombination() == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_V);
}

} // namespace

bool TextBox::event(QEvent* event)
{
    // Accepting the override keeps the window's shortcut from taking the key, which then reaches
    // keyPressEvent.
    if (event->type() == QEvent::ShortcutOverride && pastesPlainText(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QPlainTextEdit::event(event);
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    if (pastesPlainText(event)) {
        paste();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

bool TextBox::canInsertFromMimeData(const QMimeData* source) const
{
    // Null or textless data is refused, so it is not offered as a drop.
    return source && source->hasText();
}

void TextBox::insertFromMimeData(const QMimeData* source)
{
    if (source && source->hasText())
        QPlainTextEdit::insertFromMimeData(source);
}
