/*
 * Moves a texture through EditorState's textureBuffer. readTexture fills the buffer with colours,
 * paintTexture draws it onto the canvas, convertCanvas refills it with palette indices from the
 * canvas, and outputTexture writes it out as bytes. Each pass walks the 256 file rows in order and
 * reports every finished row to the progress strip.
 */
#include "core/texture_format.h"

bool readTexture(EditorState& state, const QByteArray& bytes)
{
    Q_ASSERT(bytes.size() >= textureBytes);
    const auto* next = reinterpret_cast<const unsigned char*>(bytes.constData());
    // The lambda steps through the array one byte per call, so exactly textureBytes bytes are
    // read, which the assertion above requires to be present.
    return readTextureWith(state, [&next] { return *next++; });
}

void paintTexture(EditorState& state)
{
    QImage& canvas = state.surfaces.canvas.image();
    const auto bytesPerLine = canvas.bytesPerLine();
    uchar* const bits = canvas.bits();
    auto pixel = [&](QPoint at) -> QRgb& {
        return reinterpret_cast<QRgb*>(bits + at.y() * bytesPerLine)[at.x()];
    };
    for (int r = 0; r < canvasSize; ++r) {
        const auto& row = state.textureBuffer[static_cast<std::size_t>(r)];
        for (int c = 0; c < canvasSize; ++c)
            pixel(filePositionToCanvas(r, c)) = toRgb(row[static_cast<std::size_t>(c)]);
        showProgress(state, r + 1);
    }
}

bool convertCanvas(EditorState& state)
{
    const QImage& canvas = state.surfaces.canvas.image();
    bool outsideColoursSeen = false;
    for (int r = 0; r < canvasSize; ++r) {
        auto& row = state.textureBuffer[static_cast<std::size_t>(r)];
        for (int c = 0; c < canvasSize; ++c) {
            const QPoint at = filePositionToCanvas(r, c);
            const QRgb rgb = reinterpret_cast<const QRgb*>(canvas.constScanLine(at.y()))[at.x()];
            const auto index = state.fsPalette.findIndex(fromRgb(rgb));
            outsideColoursSeen |= !index.has_value();
            row[static_cast<std::size_t>(c)] = index.value_or(whiteIndex);
        }
        showProgress(state, r + 1);
    }
    return outsideColoursSeen;
}

QByteArray outputTexture(EditorState& state)
{
    QByteArray bytes(textureBytes, Qt::Uninitialized);
    char* out = bytes.data();
    for (int r = 0; r < canvasSize; ++r) {
        for (Colour index : state.textureBuffer[static_cast<std::size_t>(r)])
            *out++ = static_cast<char>(index);
        showProgress(state, r + 1);
    }
    return bytes;
}
