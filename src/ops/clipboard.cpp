#include "ops/clipboard.h"

#include "core/document_step.h"
#include "files/pasted_picture.h"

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
    // The drawing becomes the background, but no pixel changes and neither
    // does anything a save writes: no step to undo, nothing unsaved.
    state.document.history.absorb();
    clipboard->setImage(drawn);
}

void pasteCommand(EditorState& state)
{
    // Without a picture on the clipboard there is nothing to paste: the
    // canvas and its background stay as they are.
    const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
    if (!offered)
        return;
    if (pastePicture(state, pastedPicture(*offered), QStringLiteral("Paste"),
                     QStringLiteral("The picture on the clipboard cannot be pasted")))
        commitStep(state.document, QStringLiteral("Paste"));
}
