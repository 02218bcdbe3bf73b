/*
 * Reads, decodes, paints and encodes texture files for the canvas, reporting progress to the strip
 * as it goes.
 */
#include "files/texture_file.h"

#include "core/floating_drop.h"
#include "core/progress_strip.h"
#include "files/pending_events.h"

FileBytes readTextureFile(const QString& path)
{
    FileBytes file = readFileHead(path, textureBytes);
    // A read that succeeded but came up short is still refused: its bytes are dropped and the
    // end-of-file error is returned.
    if (file.error == 0 && file.bytes.size() < textureBytes)
        return {{}, endOfFileError};
    return file;
}

bool showTexture(EditorState& state, const QByteArray& bytes)
{
    const auto progress = [&state](int rows) { showProgress(state, rows); };
    const DecodedTexture decoded = decodeTexture(bytes, state.fsPalette, progress);
    // Lets the window catch up between the decode pass and the paint pass.
    yieldToPendingEvents();
    // Painted a row at a time, so the strip fills again as the picture appears.
    Surface& canvas = state.document.canvas;
    const Pixels pixels {decoded.picture, decoded.repeats};
    // Paints one row per pass, so the strip counts rows 1 to canvasSize as they appear.
    for (int y = 0; y < canvasSize; ++y) {
        canvas.drawPixels(pixels, QRect(0, y, canvasSize, 1), QPoint(0, y));
        showProgress(state, y + 1);
    }
    return decoded.sceneryColoursSeen;
}

EncodedTexture canvasAsTexture(EditorState& state)
{
    const Pixels shown = shownCanvas(state);
    return encodeTexture(shown.colours, state.fsPalette, [&state](int rows) { showProgress(state, rows); },
                         shown.repeats);
}

QString loadedCaption(const QString& name)
{
    return applicationTitle + QStringLiteral(" - ") + name;
}
