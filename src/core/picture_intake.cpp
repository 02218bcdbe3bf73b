#include "core/picture_intake.h"

#include "core/canvas_picture.h"
#include "core/defined_picture.h"
#include "core/editor_state.h"
#include "core/palette_pixels.h"
#include "core/floating_picture.h"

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

// The opaque pixels of `picture` (32-bit) copied onto `canvas` with the
// picture's top-left at `at`; what lies off the canvas is left out.
void layOpaquePixels(QImage& canvas, const QImage& picture, QPoint at)
{
    const QRect covered = QRect(at, picture.size()).intersected(canvas.rect());
    for (int y = covered.top(); y <= covered.bottom(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(picture.constScanLine(y - at.y()));
        auto* to = reinterpret_cast<QRgb*>(canvas.scanLine(y));
        for (int x = covered.left(); x <= covered.right(); ++x) {
            const QRgb pixel = from[x - at.x()];
            if (qAlpha(pixel) == 255)
                to[x] = pixel;
        }
    }
}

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

ImportResult replacingImport(const QImage& decoded, const Palette& palette, const QImage& canvas,
                             const ImportChoice& choice)
{
    const FramedArea framed = framedArea(decoded.size(), choice.framing);
    QImage indices;
    if (framed.onCanvas == intakeCanvasArea && decoded.size() == intakeCanvasArea.size()) {
        // Every framing of a canvas-sized picture is the picture itself;
        // this way one in the FS palette keeps its indices.
        indices = canvasPicture(decoded, palette, Fit::None, choice.method);
    } else {
        const QImage part = framedPart(definedPicture(decoded), framed, choice);
        indices = snapToPaletteIndices(part, palette, choice.method);
    }
    QImage result = canvas.convertToFormat(QImage::Format_RGB32);
    if (indices.isNull() || result.isNull())
        return {};
    result.detach();
    // The table holds the palette in index order and every value is below
    // 128, so each pixel becomes its palette colour; indices 122 to 127 become
    // the greys they repeat.
    const QImage colours = indices.convertToFormat(QImage::Format_RGB32);
    if (colours.isNull() || result.isNull())
        return {};
    layOpaquePixels(result, colours, framed.onCanvas.topLeft());
    return {result, {}, {}};
}

ImportResult floatingImport(const QImage& decoded, const Palette& palette, const QImage& canvas,
                            const ImportChoice& choice, QPoint ownSizeAt)
{
    const FramedArea framed = framedArea(decoded.size(), choice.framing);
    // Qt's smooth scaling averages premultiplied colours, so a transparent
    // pixel's colour does not bleed into the edge it borders.
    const QImage source = decoded.hasAlphaChannel() ? straightColours(decoded) : definedPicture(decoded);
    const QImage part = choice.framing == Framing::OwnSize
        ? source
        : scaledPart(source, framed.source, framed.onCanvas.size(), choice.scaling);
    const QImage floating = floatingPicture(part, palette, choice.method);
    QImage shown = canvas.convertToFormat(QImage::Format_RGB32);
    if (floating.isNull() || shown.isNull())
        return {};
    shown.detach();
    const QPoint at = choice.framing == Framing::OwnSize ? ownSizeAt : framed.onCanvas.topLeft();
    layOpaquePixels(shown, floating, at);
    return {shown, floating, at};
}

} // namespace

ImportResult importedPicture(const QImage& decoded, const Palette& palette, const QImage& canvas,
                             const ImportChoice& choice, QPoint ownSizeAt)
{
    if (decoded.isNull() || canvas.isNull())
        return {};
    if (choice.placement == Placement::Floating)
        return floatingImport(decoded, palette, canvas, choice, ownSizeAt);
    return replacingImport(decoded, palette, canvas, choice);
}
