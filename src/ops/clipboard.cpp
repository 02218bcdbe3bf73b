#include "ops/clipboard.h"

#include "ops/pasted_picture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

void copyCommand(EditorState& state)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    Surface& canvas = state.document.canvas;
    const QImage drawn = canvas.drawnImage().copy();
    canvas.setBackground(drawn);
    clipboard->setImage(drawn);
}

void pasteCommand(EditorState& state)
{
    // Without a picture on the clipboard there is nothing to paste: the
    // canvas and its background stay as they are.
    const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
    if (!offered)
        return;
    pastePicture(state, pastedPicture(*offered), QStringLiteral("Paste"),
                 QStringLiteral("The picture on the clipboard cannot be pasted"));
}
