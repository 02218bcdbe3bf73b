#include "ops/selection_edit.h"

#include "core/defined_picture.h"
#include "core/document_step.h"
#include "core/fs_indexed_picture.h"
#include "core/palette_pixels.h"
#include "files/canvas_png.h"
#include "ops/clipboard.h"
#include "files/pasted_picture.h"
#include "files/picture_messages.h"
#include "tools/selection_tool.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <algorithm>
#include <utility>

namespace {

QRect editedArea(const EditorState& state)
{
    return state.tool.selection.area.value_or(QRect(0, 0, canvasSize, canvasSize));
}

void fillWithSecondary(EditorState& state, const QRect& area, const QString& name)
{
    state.document.canvas.filledBox(area.left(), area.top(), area.right(), area.bottom(),
                                    state.tool.secondaryColour);
    commitStep(state.document, name);
}

bool isIndexedFormat(QImage::Format format)
{
    return format == QImage::Format_Indexed8 || format == QImage::Format_Mono || format == QImage::Format_MonoLSB;
}

// The picture as unpremultiplied ARGB32 with its transparency kept: an
// indexed picture (a GIF logo, a PNG with a transparent entry) is read
// through its table here, as definedPicture reads it, so that a value past a
// short table is black instead of whatever lies beyond it.
QImage straightColours(const QImage& picture)
{
    if (!isIndexedFormat(picture.format()))
        return picture.convertToFormat(QImage::Format_ARGB32);
    QImage straight(picture.size(), QImage::Format_ARGB32);
    if (straight.isNull())
        return {};
    const QList<QRgb> table = picture.colorTable();
    const int greatest = picture.format() == QImage::Format_Indexed8 ? 255 : 1;
    for (int y = 0; y < picture.height(); ++y) {
        auto* to = reinterpret_cast<QRgb*>(straight.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const int value = indexedPixel(picture.constScanLine(y), picture.format(), x);
            if (table.isEmpty()) {
                const int level = value * 255 / greatest;
                to[x] = qRgb(level, level, level);
            } else {
                to[x] = value < table.size() ? table[value] : qRgb(0, 0, 0);
            }
        }
    }
    return straight;
}

// Cut or Delete while a picture floats: it goes, and pixels lifted out of
// the canvas leave their hole behind as the step.
void throwFloatingAway(EditorState& state, const QString& name)
{
    const bool lifted = std::exchange(state.tool.selection.lifted, false);
    cancelFloating(state);
    if (lifted)
        commitStep(state.document, name);
}

} // namespace

QImage floatingPicture(const QImage& picture, const Palette& palette, SnapMethod method)
{
    if (picture.isNull())
        return {};
    const QImage straight = straightColours(picture);
    QImage opaque(straight.size(), QImage::Format_RGB32);
    if (opaque.isNull())
        return {};
    for (int y = 0; y < straight.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(straight.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(opaque.scanLine(y));
        for (int x = 0; x < straight.width(); ++x)
            to[x] = from[x] | 0xFF000000u;
    }
    const QImage snapped = snapToPalette(opaque, palette, method);
    QImage floating(straight.size(), QImage::Format_ARGB32);
    if (snapped.isNull() || floating.isNull())
        return {};
    for (int y = 0; y < straight.height(); ++y) {
        const auto* alpha = reinterpret_cast<const QRgb*>(straight.constScanLine(y));
        const auto* colour = reinterpret_cast<const QRgb*>(snapped.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(floating.scanLine(y));
        for (int x = 0; x < straight.width(); ++x)
            to[x] = qAlpha(alpha[x]) >= 128 ? (colour[x] | 0xFF000000u) : 0u;
    }
    return floating;
}

void copySelectionCommand(EditorState& state)
{
    if (isFloating(state)) {
        offerPicture({state.tool.selection.floating, state.tool.selection.floatingRepeats});
        return;
    }
    offerPicture(state.document.canvas.pixels(editedArea(state)));
}

void cutSelectionCommand(EditorState& state)
{
    copySelectionCommand(state);
    if (isFloating(state)) {
        throwFloatingAway(state, QStringLiteral("Cut"));
        return;
    }
    fillWithSecondary(state, editedArea(state), QStringLiteral("Cut"));
}

void deleteSelectionCommand(EditorState& state)
{
    if (isFloating(state)) {
        throwFloatingAway(state, QStringLiteral("Delete"));
        return;
    }
    fillWithSecondary(state, editedArea(state), QStringLiteral("Delete"));
}

void pasteFloatingCommand(EditorState& state)
{
    const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
    const PictureRead read = offered ? pastedPicture(*offered) : PictureRead {};
    if (read.error == 0 && read.image.isNull()) {
        state.view.status = QStringLiteral("Nothing to paste: the clipboard holds no picture.");
        return;
    }
    const QImage floating = read.error == 0 ? floatingPicture(read.image, state.fsPalette, state.tool.pictureSnap)
                                            : QImage();
    if (floating.isNull()) {
        showPictureRefused(state, QStringLiteral("Paste"),
                           QStringLiteral("The picture on the clipboard cannot be pasted"),
                           read.error == 0 ? outOfMemory() : read);
        return;
    }
    const std::optional<QRect> place = state.tool.selection.area ? state.tool.selection.area
                                                                 : state.view.magnifiedArea;
    const QPoint at = place ? QPoint(std::max(0, place->left()), std::max(0, place->top())) : QPoint(0, 0);
    // A picture in FS indices (this editor's own copy) says which entry each
    // repeated grey is.
    const std::optional<QImage> indices = fsIndexedPicture(read.image);
    floatPicture(state, floating, at, indices ? pixelsOfIndices(*indices, state.fsPalette).repeats : QImage());
    state.view.status = QStringLiteral("Drag the pasted picture or move it with the arrow keys; Enter drops it, "
                                       "Escape throws it away.");
}

void dropFloatingBeforeSave(EditorState& state)
{
    if (!isFloating(state))
        return;
    dropFloating(state);
    state.view.status = QStringLiteral("The floating selection was dropped into the canvas before saving.");
}
