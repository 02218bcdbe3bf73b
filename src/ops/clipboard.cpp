#include "ops/clipboard.h"

#include "core/document_step.h"
#include "core/floating_drop.h"
#include "files/canvas_png.h"
#include "files/pasted_picture.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

void offerPicture(const Pixels& picture)
{
    auto* offered = new QMimeData;
    // The PNG first: another editor (and this one) reads the palette indices
    // back exactly, while the image serves programs that take no PNG.
    // A floating picture keeps its transparent pixels, which indices cannot.
    QByteArray png;
    if (picture.colours.hasAlphaChannel()) {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.colours.save(&buffer, "PNG");
    } else {
        png = encodeCanvasPng(canvasPictureToWrite(picture));
    }
    if (!png.isEmpty())
        offered->setData(QStringLiteral("image/png"), png);
    offered->setImageData(picture.colours);
    QGuiApplication::clipboard()->setMimeData(offered);
}

void copyCommand(EditorState& state)
{
    dropFloatingBefore(state, QStringLiteral("copying the whole canvas"));
    Surface& canvas = state.document.canvas;
    const Pixels drawn = canvas.pixels(canvas.drawnImage().rect());
    canvas.setBackground(drawn);
    // The drawing becomes the background, but no pixel changes and neither
    // does anything a save writes: no step to undo, nothing unsaved.
    state.document.history.absorb();
    offerPicture(drawn);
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
