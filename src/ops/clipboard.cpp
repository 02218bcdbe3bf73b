#include "ops/clipboard.h"

#include "core/document_step.h"
#include "core/floating_drop.h"
#include "files/canvas_png.h"
#include "files/pasted_picture.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <algorithm>
#include <cstdlib>

namespace {

// The copied picture's place, as "x,y" in canvas pixels: a format of this
// editor's own beside the picture, which other programs leave alone.
const QString placeFormat = QStringLiteral("application/x-pelmora-lite-place");

// Whether any pixel of the picture can be seen through. A floating picture
// is ARGB32 even when it is opaque all over, as lifted pixels are.
bool seeThrough(const QImage& picture)
{
    if (!picture.hasAlphaChannel())
        return false;
    const QImage straight = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < straight.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(straight.constScanLine(y));
        if (std::any_of(line, line + straight.width(), [](QRgb pixel) { return qAlpha(pixel) != 255; }))
            return true;
    }
    return false;
}

} // namespace

void offerPicture(const Pixels& picture, QPoint copiedFrom)
{
    auto* offered = new QMimeData;
    // The PNG first: another editor (and this one) reads the palette indices
    // back exactly, the repeated greys' entries too, while the image serves
    // programs that take no PNG. A floating picture with transparent pixels
    // keeps them, which indices cannot; an opaque one is written as the
    // canvas is.
    QByteArray png;
    if (seeThrough(picture.colours)) {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.colours.save(&buffer, "PNG");
    } else {
        const Pixels opaque {picture.colours.convertToFormat(QImage::Format_RGB32), picture.repeats};
        png = encodeCanvasPng(canvasPictureToWrite(opaque));
    }
    if (!png.isEmpty())
        offered->setData(QStringLiteral("image/png"), png);
    offered->setImageData(picture.colours);
    offered->setData(placeFormat, QStringLiteral("%1,%2").arg(copiedFrom.x()).arg(copiedFrom.y()).toLatin1());
    QGuiApplication::clipboard()->setMimeData(offered);
}

std::optional<QPoint> copiedPlace(const QMimeData& offered)
{
    const QList<QByteArray> place = offered.data(placeFormat).split(',');
    if (place.size() != 2)
        return std::nullopt;
    // Another program may have written anything here: a place far beyond
    // any this editor copies from would overflow the floating picture's
    // rectangle.
    constexpr int farthest = 1 << 16;
    bool xRead = false;
    bool yRead = false;
    const QPoint at(place[0].toInt(&xRead), place[1].toInt(&yRead));
    if (!xRead || !yRead || std::abs(at.x()) > farthest || std::abs(at.y()) > farthest)
        return std::nullopt;
    return at;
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
    offerPicture(drawn, QPoint(0, 0));
}

void pasteCommand(EditorState& state)
{
    // Without a picture on the clipboard there is nothing to paste: the
    // canvas and its background stay as they are.
    const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
    const PictureRead read = offered ? pastedPicture(*offered) : PictureRead {};
    if (read.error == 0 && read.image.isNull()) {
        state.view.status = nothingToPasteStatus();
        return;
    }
    if (pastePicture(state, read, QStringLiteral("Paste"),
                     QStringLiteral("The picture on the clipboard cannot be pasted")))
        commitStep(state.document, QStringLiteral("Paste"));
}

QString nothingToPasteStatus()
{
    return QStringLiteral("Nothing to paste: the clipboard holds no picture.");
}
