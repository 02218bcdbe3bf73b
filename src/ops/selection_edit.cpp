/*
 * Edit's Copy, Cut, Delete, Paste and Paste in Place act on a floating picture when there is one,
 * else on the selection, else on the whole canvas. Copy and Cut both go through offerPicture with
 * the pixels' top-left, which copiedPlace later reads back for Paste in Place. Both pastes share
 * pasteFloating: it reads the clipboard, snaps the picture to the palette and floats it until it
 * is dropped.
 */
#include "ops/selection_edit.h"

#include "core/document_step.h"
#include "core/fs_indexed_picture.h"
#include "core/palette_pixels.h"
#include "ops/clipboard.h"
#include "files/pasted_picture.h"
#include "files/picture_messages.h"
#include "tools/selection_tool.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <algorithm>
#include <utility>

namespace {

QRect editedArea(const EditorState& state)
{
    // Without a selection the edit covers the whole canvas, a canvasSize square from (0, 0).
    return state.tool.selection.area.value_or(QRect(0, 0, canvasSize, canvasSize));
}

void fillWithSecondary(EditorState& state, const QRect& area, const QString& name)
{
    // filledBox takes inclusive corners, as QRect's right() and bottom() are: QRect(0, 0, 16, 16)
    // fills from 0 to 15 each way.
    state.document.canvas.filledBox(area.left(), area.top(), area.right(), area.bottom(),
                                    state.tool.secondaryColour);
    commitStep(state.document, name);
}

// Cut or Delete while a picture floats: it goes, and pixels lifted out of
// the canvas leave their hole behind as the step.
void throwFloatingAway(EditorState& state, const QString& name)
{
    // The flag is read and cleared before cancelFloating puts the floating state away. A picture
    // that was pasted, not lifted, changed no canvas pixel, so it leaves no step.
    const bool lifted = std::exchange(state.tool.selection.lifted, false);
    cancelFloating(state);
    if (lifted)
        commitStep(state.document, name);
}

} // namespace

void copySelectionCommand(EditorState& state)
{
    if (isFloating(state)) {
        offerPicture(state.tool.selection.floating, state.tool.selection.floatingAt);
        return;
    }
    const QRect area = editedArea(state);
    offerPicture(state.document.canvas.pixels(area), area.topLeft());
}

void cutSelectionCommand(EditorState& state)
{
    // The clipboard is given the pixels before they are thrown away or filled over.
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

QPoint pastePlace(const EditorState& state)
{
    // A selection wins over the magnified area. Either may start left of or above the canvas, so
    // each coordinate is clamped: an area at (-3, 5) pastes at (0, 5).
    const std::optional<QRect> place = state.tool.selection.area ? state.tool.selection.area
                                                                 : state.view.magnifiedArea;
    return place ? QPoint(std::max(0, place->left()), std::max(0, place->top())) : QPoint(0, 0);
}

namespace {

// Floats the picture `offered` at `at`; false, with the status or a message
// saying why, when there is none or it cannot be read.
bool pasteFloating(EditorState& state, const QMimeData* offered, QPoint at)
{
    const PictureRead read = offered ? pastedPicture(*offered) : PictureRead {};
    // No error with a null image means nothing was offered, not that it failed.
    if (read.error == 0 && read.image.isNull()) {
        state.view.status = nothingToPasteStatus();
        return false;
    }
    // A read that failed gives no floating picture. A null result after a good read is reported as
    // a lack of memory.
    const QImage floating = read.error == 0 ? floatingPicture(read.image, state.fsPalette, state.tool.pictureSnap)
                                            : QImage();
    if (floating.isNull()) {
        showPictureRefused(state, QStringLiteral("Paste"),
                           QStringLiteral("The picture on the clipboard cannot be pasted"),
                           read.error == 0 ? outOfMemory() : read);
        return false;
    }
    // A picture in FS indices (this editor's own copy) says which entry each
    // repeated grey is.
    const std::optional<QImage> indices = fsIndexedPicture(read.image);
    // Only a picture in FS indices brings repeats. Any other picture floats with a null repeats
    // image.
    floatPicture(state, {floating, indices ? pixelsOfIndices(*indices, state.fsPalette).repeats : QImage()}, at);
    state.view.status = QStringLiteral("Drag the pasted picture or move it with the arrow keys; Enter drops it, "
                                       "Escape throws it away.");
    state.view.statusWhileFloating = true;
    return true;
}

} // namespace

void pasteFloatingCommand(EditorState& state)
{
    pasteFloating(state, QGuiApplication::clipboard()->mimeData(), pastePlace(state));
}

void pasteInPlaceCommand(EditorState& state)
{
    const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
    const std::optional<QPoint> place = offered ? copiedPlace(*offered) : std::nullopt;
    // This status replaces the one pasteFloating set, and only when the paste succeeded without a
    // place of its own.
    if (pasteFloating(state, offered, place.value_or(QPoint(0, 0))) && !place)
        state.view.status = QStringLiteral("The picture comes from another program, which does not say where it "
                                           "was copied from: it floats at the canvas's top-left. Drag it or move it "
                                           "with the arrow keys; Enter drops it, Escape throws it away.");
}
