/*
 * Builds the exclamation messages that Open and Save show for a refused picture, and the refusal
 * that stands for running out of memory.
 */
#include "files/picture_messages.h"

#include <QFileInfo>
#include <cerrno>

void showPictureRefused(EditorState& state, const QString& title, const QString& whatFailed,
                        const PictureRead& refusal)
{
    state.services.dialogs.message(whatFailed + QStringLiteral(": ") + refusal.reason + QLatin1Char('.'), title,
                                   MessageIcon::Exclamation);
}

PictureRead outOfMemory()
{
    // An empty image with ENOMEM as its error, so a caller that tests error != 0 treats it as
    // refused.
    return {{}, ENOMEM, QStringLiteral("not enough memory")};
}

void showCannotSave(EditorState& state, const QString& path)
{
    state.services.dialogs.message(
        QStringLiteral("Pictures named .%1 can be opened but not saved.  Save a picture with a name ending in .png "
                       "or .bmp, or choose a texture name.")
            .arg(QFileInfo(path).suffix().toLower()),
        QStringLiteral("Error saving file!"), MessageIcon::Exclamation);
}
