#include "ops/import_command.h"

#include "core/document_step.h"
#include "core/picture_intake.h"
#include "files/picture_messages.h"
#include "files/picture_reading.h"
#include "ops/selection_edit.h"
#include "tools/selection_tool.h"

#include <QFileInfo>
#include <optional>

namespace {

// The picture file being read, and what each choice makes of it over the
// canvas as it was when the dialog opened. It is read to be fitted, since
// every framing but its own size scales it to the canvas; a large JPEG then
// comes at a fraction of its size, and is read whole only once a choice
// takes it at its own size.
class FileImport : public ImportSource {
public:
    FileImport(const QString& path, const EditorState& state)
        : m_path(path)
        , m_read(path, ReadFor::Fitting)
        , m_palette(state.fsPalette)
        , m_canvas(state.document.canvas.pixels())
        , m_ownSizeAt(pastePlace(state))
    {
    }

    int percentRead() const override { return m_read.percent(); }
    bool finished() const override { return m_read.finished(); }
    void wait() override { m_read.wait(); }
    QSize pictureSize() const override
    {
        return finished() && m_read.result().error == 0 ? m_read.result().wholeSize() : QSize();
    }
    ImportResult make(const ImportChoice& choice) override
    {
        if (!finished() || m_read.result().error != 0)
            return {};
        return importedPicture(pictureFor(choice.framing), m_palette, m_canvas, choice, m_ownSizeAt);
    }

    const PictureRead& read() const { return m_read.result(); }
    // Why the picture could not be had for the choice taken: the whole
    // picture's read when that failed, else the memory.
    PictureRead failure() const { return m_whole && m_whole->error != 0 ? *m_whole : outOfMemory(); }

private:
    const QImage& pictureFor(Framing framing)
    {
        if (framing != Framing::OwnSize || m_read.result().reduction == 1)
            return m_read.result().image;
        if (!m_whole)
            m_whole = readPicture(m_path);
        return m_whole->image;
    }

    QString m_path;
    BackgroundPictureRead m_read;
    std::optional<PictureRead> m_whole;
    const Palette& m_palette;
    Pixels m_canvas;
    QPoint m_ownSizeAt;
};

} // namespace

void importCommand(EditorState& state)
{
    Dialogs& dialogs = state.services.dialogs;
    // The dialog starts in the current file's folder: pictures for a texture
    // usually sit beside it.
    const QString& current = state.document.currentPath;
    const std::optional<QString> chosen = dialogs.chooseFile(FileDialogMode::Import,
                                                             current.isEmpty() ? QString()
                                                                               : QFileInfo(current).absolutePath());
    if (!chosen)
        return;
    const QString name = QFileInfo(*chosen).fileName();
    const auto refuse = [&](const PictureRead& refusal) {
        showPictureRefused(state, QStringLiteral("Import Picture"),
                           QStringLiteral("The picture %1 cannot be imported").arg(name), refusal);
    };
    // The preview shows the canvas the import leaves, which a picture still
    // floating would otherwise miss.
    if (isFloating(state)) {
        dropFloating(state);
        state.view.status = QStringLiteral("The floating selection was dropped into the canvas before importing.");
    }

    FileImport source(*chosen, state);
    const ImportChoice initial = state.tool.lastImport.value_or(
        ImportChoice {Framing::Stretch, Fit::Smooth, state.tool.pictureSnap, Placement::ReplaceCanvas});
    const std::optional<ImportAnswer> answer = dialogs.chooseImport(name, source, initial);
    if (!answer) {
        // The dialog closes by itself when the picture cannot be read.
        if (source.finished() && source.read().error != 0)
            refuse(source.read());
        return;
    }
    state.tool.lastImport = answer->choice;
    const ImportResult& result = answer->result;
    if (result.canvas.isNull() || (answer->choice.placement == Placement::Floating && result.floating.isNull()))
        return refuse(source.failure());
    if (answer->choice.placement == Placement::Floating) {
        floatPicture(state, result.floating, result.at, QStringLiteral("Import Picture"));
        state.view.status = QStringLiteral("Drag the imported picture or move it with the arrow keys; Enter drops "
                                           "it, Escape throws it away.");
        state.view.statusWhileFloating = true;
        return;
    }
    state.document.canvas.setBackground(result.canvas);
    commitStep(state.document, QStringLiteral("Import Picture"));
}
