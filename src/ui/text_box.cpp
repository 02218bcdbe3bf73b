#include "ui/text_box.h"

#include <QMimeData>

bool TextBox::canInsertFromMimeData(const QMimeData* source) const
{
    return source && source->hasText();
}

void TextBox::insertFromMimeData(const QMimeData* source)
{
    if (source && source->hasText())
        QPlainTextEdit::insertFromMimeData(source);
}
