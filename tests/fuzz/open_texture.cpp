// Open with a file of arbitrary bytes that the dialog names as a texture.
// A file of exactly 65,536 bytes loads: every canvas pixel is then the
// palette colour of its byte (white for scenery bytes, with the warning).
// Any other file is refused with one message and changes nothing.

#include "fuzz_support.h"

#include "core/texture_codec.h"
#include "files/open_command.h"
#include "files/texture_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString path = scratchPath(QStringLiteral("texture.oaf"));
    writeScratchFile(path, bytes);

    FuzzEditor editor;
    EditorState& state = editor.state;
    editor.dialogs.path = path;
    const DocumentSnapshot before(state);
    openCommand(state);

    if (bytes.size() != textureBytes) {
        noteOutcome(InputOutcome::Refused);
        FUZZ_CHECK(editor.dialogs.titles.size() == 1);
        FUZZ_CHECK(before.sameAs(state));
        return 0;
    }
    noteOutcome(InputOutcome::Taken);
    FUZZ_CHECK(state.document.currentPath == path);
    FUZZ_CHECK(state.view.caption == loadedCaption(QStringLiteral("texture.oaf")));
    // A texture paints over the background, which stays.
    FUZZ_CHECK(state.document.canvas.background() == before.background);
    const QImage& drawn = state.document.canvas.drawnImage();
    checkDefinedAndOpaque(drawn);
    bool sceneryBytes = false;
    for (int y = 0; y < canvasSize; ++y) {
        for (int x = 0; x < canvasSize; ++x) {
            const FilePosition at = canvasToFilePosition(x, y);
            const auto byte = static_cast<unsigned char>(bytes[at.r * canvasSize + at.c]);
            sceneryBytes |= byte >= paletteSize;
            const int index = byte < paletteSize ? byte : whiteIndex;
            FUZZ_CHECK(drawn.pixel(x, y) == toRgb(state.fsPalette.colour(index)));
        }
    }
    FUZZ_CHECK(editor.dialogs.titles.size() == (sceneryBytes ? 1u : 0u));
    return 0;
}
