#include "files/texture_file.h"

#include "core/progress_strip.h"
#include "files/pending_events.h"

FileBytes readTextureFile(const QString& path)
{
    FileBytes file = readFileHead(path, textureBytes);
    if (file.error == 0 && file.bytes.size() < textureBytes)
        return {{}, endOfFileError};
    return file;
}

bool showTexture(EditorState& state, const QByteArray& bytes)
{
    const auto progress = [&state](int rows) { showProgress(state, rows); };
    const DecodedTexture decoded = decodeTexture(bytes, state.fsPalette, progress);
    yieldToPendingEvents();
    // Painted a file row at a time, so the strip fills again as the picture
    // appears: the row's two halves are two half-columns of the canvas.
    Surface& canvas = state.document.canvas;
    constexpr int half = canvasSize / 2;
    for (int r = 0; r < canvasSize; ++r) {
        canvas.drawPicture(decoded.picture, QRect(r, 0, 1, half), QPoint(r, 0));
        canvas.drawPicture(decoded.picture, QRect(canvasSize - 1 - r, half, 1, half), QPoint(canvasSize - 1 - r, half));
        showProgress(state, r + 1);
    }
    return decoded.sceneryColoursSeen;
}

EncodedTexture canvasAsTexture(EditorState& state)
{
    return encodeTexture(state.document.canvas.drawnImage(), state.fsPalette,
                         [&state](int rows) { showProgress(state, rows); });
}

QString loadedCaption(const QString& name)
{
    return applicationTitle + QStringLiteral(" - ") + name;
}
