#include "core/picture_intake.h"

#include "core/canvas_picture.h"
#include "core/defined_picture.h"
#include "core/editor_state.h"
#include "core/entry_merge.h"
#include "core/floating_picture.h"
#include "core/fs_indexed_picture.h"
#include "core/laid_pixels.h"
#include "core/palette_pixels.h"

QImage intakeImage(const QImage& decoded, const Palette& palette, PictureIntake how)
{
    return intakePixels(decoded, palette, how).colours;
}

Pixels intakePixels(const QImage& decoded, const Palette& palette, PictureIntake how)
{
    const QImage indices = canvasPicture(decoded, palette, how.fit, how.method);
    if (indices.isNull())
        return {};
    return pixelsOfIndices(indices, palette);
}

bool takeInPicture(EditorState& state, const QImage& decoded, PictureIntake how)
{
    const Pixels taken = intakePixels(decoded, state.fsPalette, how);
    if (taken.isNull())
        return false;
    state.document.canvas.setBackground(taken);
    return true;
}

namespace {

const QRect intakeCanvasArea(0, 0, canvasSize, canvasSize);

// The part of the defined picture that lands on the canvas, framed and scaled.
QImage framedPart(const QImage& defined, const FramedArea& framed, const ImportChoice& choice)
{
    if (choice.framing == Framing::OwnSize) {
        // Only what the canvas shows is snapped.
        const QRect shown = framed.onCanvas.intersected(intakeCanvasArea);
        return shown == defined.rect() ? defined : defined.copy(shown);
    }
    return scaledPart(defined, framed.source, framed.onCanvas.size(), choice.scaling);
}

// Whether the picture lands pixel for pixel, unscaled and uncut.
bool landsUnscaled(QSize size, const FramedArea& framed, Framing framing)
{
    return framing == Framing::OwnSize
        || (framed.source == QRect(QPoint(0, 0), size) && framed.onCanvas.size() == size);
}

ImportResult replacingImport(const QImage& decoded, const Palette& palette, const Pixels& canvas,
                             const ImportChoice& choice)
{
    const FramedArea framed = framedArea(decoded.size(), choice.framing);
    // A picture in FS indices that lands unscaled keeps its indices, the
    // entries of the repeated greys too, as a floating one does.
    const std::optional<QImage> own
        = landsUnscaled(decoded.size(), framed, choice.framing) ? fsIndexedPicture(decoded) : std::nullopt;
    QImage indices;
    QImage part;
    if (own) {
        const QRect shown = framed.onCanvas.intersected(intakeCanvasArea).translated(-framed.onCanvas.topLeft());
        indices = shown == own->rect() ? *own : own->copy(shown);
    } else {
        part = framedPart(definedPicture(decoded), framed, choice);
        indices = snapToPaletteIndices(part, palette, choice.method);
    }
    if (indices.isNull())
        return {};
    Pixels taken = pixelsOfIndices(indices, palette);
    // A picture in FS indices says which entry each pixel is; any other was
    // matched by colour, and takes the canvas's pixel where its own colour is
    // the canvas's (whatever dithering made of it).
    if (choice.keepEntries && !own)
        taken = keepCanvasEntries(taken, canvas, framed.onCanvas.topLeft(), part).pixels;
    Pixels result = canvasCopy(canvas);
    if (taken.isNull() || result.isNull())
        return {};
    layOpaquePixels(result, taken, framed.onCanvas.topLeft());
    return {result, {}, {}};
}

ImportResult floatingImport(const QImage& decoded, const Palette& palette, const Pixels& canvas,
                            const ImportChoice& choice, QPoint ownSizeAt)
{
    const FramedArea framed = framedArea(decoded.size(), choice.framing);
    // Qt's smooth scaling averages premultiplied colours, so a transparent
    // pixel's colour does not bleed into the edge it borders.
    const QImage source = decoded.hasAlphaChannel() ? straightColours(decoded) : definedPicture(decoded);
    const QImage part = choice.framing == Framing::OwnSize
        ? source
        : scaledPart(source, framed.source, framed.onCanvas.size(), choice.scaling);
    Pixels floating {floatingPicture(part, palette, choice.method), {}};
    const QPoint at = choice.framing == Framing::OwnSize ? ownSizeAt : framed.onCanvas.topLeft();
    // A picture in FS indices that lands unscaled says which entry each
    // repeated grey is, as a paste of one does; any other takes the canvas's
    // entry where it lands on its own colour.
    const std::optional<QImage> indices
        = landsUnscaled(decoded.size(), framed, choice.framing) ? fsIndexedPicture(decoded) : std::nullopt;
    if (indices)
        floating.repeats = pixelsOfIndices(*indices, palette).repeats;
    else if (choice.keepEntries && !floating.isNull())
        floating = keepCanvasEntries(floating, canvas, at, part).pixels;
    Pixels shown = canvasCopy(canvas);
    if (floating.isNull() || shown.isNull())
        return {};
    layOpaquePixels(shown, floating, at);
    return {shown, floating, at};
}

} // namespace

ImportResult importedPicture(const QImage& decoded, const Palette& palette, const Pixels& canvas,
                             const ImportChoice& choice, QPoint ownSizeAt)
{
    if (decoded.isNull() || canvas.isNull())
        return {};
    if (choice.placement == Placement::Floating)
        return floatingImport(decoded, palette, canvas, choice, ownSizeAt);
    return replacingImport(decoded, palette, canvas, choice);
}
