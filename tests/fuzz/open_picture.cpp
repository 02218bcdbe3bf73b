// A file of arbitrary bytes under a picture's name; the input's first byte
// chooses the name's ending. Names that Open takes as pictures go through
// Open: a picture that loads is shown whole at the canvas's top-left corner,
// in palette colours, under a caption that names it, and a refused one
// leaves the document as it was with one message. Other picture files are read as the picture commands read
// them and laid on a canvas the way every outside picture is.

#include "fuzz_support.h"

#include "core/defined_picture.h"
#include "core/picture_intake.h"
#include "files/open_command.h"
#include "files/picture_file.h"
#include "files/picture_formats.h"
#include "picture_checks.h"

#include <QFileInfo>
#include <iterator>

namespace {

const char* const endings[] = {"bmp", "BMP", "png", "jpg", "gif", "ico", "pbm", "xpm"};

void checkOpen(const QString& path)
{
    FuzzEditor editor;
    EditorState& state = editor.state;
    editor.dialogs.path = path;
    const DocumentSnapshot before(state);
    openCommand(state);

    if (state.document.currentPath != path) {
        noteOutcome(InputOutcome::Refused);
        FUZZ_CHECK(editor.dialogs.titles.size() == 1);
        FUZZ_CHECK(before.sameAs(state));
        return;
    }
    noteOutcome(InputOutcome::Taken);
    FUZZ_CHECK(editor.dialogs.titles.empty());
    FUZZ_CHECK(state.view.caption == QStringLiteral("Pelmora Lite - ") + QFileInfo(path).fileName());
    // What a reader of the same bytes makes of them, taken in apart from
    // the command.
    const PictureRead read = readPicture(path);
    FUZZ_CHECK(read.error == 0);
    FUZZ_CHECK(!read.image.isNull());
    checkCanvasShows(state.document.canvas, intakeImage(read.image, state.fsPalette, {Fit::None, SnapMethod::Nearest}));
    checkPaletteColours(state.document.canvas.drawnImage(), state.fsPalette);
}

void checkRead(const QString& path)
{
    const PictureRead read = readPicture(path);
    FUZZ_CHECK(read.image.isNull() == (read.error != 0));
    noteOutcome(read.error != 0 ? InputOutcome::Refused : InputOutcome::Taken);
    if (read.error != 0) {
        FUZZ_CHECK(!read.reason.isEmpty());
        return;
    }
    FUZZ_CHECK(read.image.width() > 0 && read.image.height() > 0);
    FUZZ_CHECK(qint64(read.image.width()) * read.image.height() <= maxPicturePixels);
    FuzzEditor editor;
    const QImage defined = definedPicture(read.image);
    FUZZ_CHECK(defined.size() == read.image.size());
    editor.state.document.canvas.setBackground(defined);
    checkCanvasShows(editor.state.document.canvas, defined);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const SplitInput input = splitInput(data, size);
    const char* ending = endings[input.choice % std::size(endings)];
    const QString path = scratchPath(QStringLiteral("picture.") + QLatin1String(ending));
    writeScratchFile(path, input.rest);
    if (isPictureName(path))
        checkOpen(path);
    else
        checkRead(path);
    return 0;
}
