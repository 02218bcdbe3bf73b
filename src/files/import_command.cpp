/*
 * Runs Import Picture: a file is chosen, read behind a wait cursor, then framed and snapped in a
 * dialog that previews each choice through intakeImage. The picture the canvas takes in becomes
 * one history step named Import Picture.
 */
#include "files/import_command.h"

#include "core/document_step.h"
#include "core/picture_intake.h"
#include "files/picture_file.h"
#include "files/picture_messages.h"

#include <QFileInfo>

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
    PictureRead picture;
    {
        // The braces end the wait as soon as the read is done, before the framing dialog opens.
        const WaitCursor waiting(dialogs);
        picture = readPicture(*chosen);
    }
    // A read error goes straight to the refusal message, which names the file and gives the
    // reader's reason.
    if (picture.error != 0)
        return refuse(picture);

    const Palette& palette = state.fsPalette;
    const auto preview = [&](PictureIntake how) { return intakeImage(picture.image, palette, how); };
    // Smooth fitting and the snap last used for pictures are handed to the dialog with the
    // preview; a cancelled dialog takes nothing.
    const std::optional<PictureIntake> how = dialogs.chooseImport(name, picture.image.size(), preview,
                                                                  {Fit::Smooth, state.tool.pictureSnap});
    if (!how)
        return;
    // Only a picture the canvas took is committed; a failure to take it in is reported as running
    // out of memory.
    if (takeInPicture(state, picture.image, *how))
        commitStep(state.document, QStringLiteral("Import Picture"));
    else
        refuse(outOfMemory());
}
