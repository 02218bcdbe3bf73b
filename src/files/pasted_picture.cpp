/*
 * Turns what a clipboard or a drop offers into a PictureRead and hands it to the canvas. Encoded
 * bytes of a preferred type come first, then any other image type, then Qt's own image.
 * pastePicture places the result at its own size.
 */
#include "files/pasted_picture.h"

#include "core/defined_picture.h"
#include "core/picture_intake.h"
#include "files/picture_messages.h"

#include <QMimeData>

namespace {

// Encoded forms, lossless first; other programs offer several at once.
const char* const preferredTypes[] = {"image/png", "image/bmp", "image/x-bmp", "image/x-MS-bmp", "image/gif",
                                      "image/jpeg"};

} // namespace

PictureRead pastedPicture(const QMimeData& offered)
{
    for (const char* type : preferredTypes) {
        if (offered.hasFormat(QLatin1String(type)))
            return decodePicture(offered.data(QLatin1String(type)));
    }
    // An image type missing from the list is still decoded from its bytes; the first one offered
    // is taken.
    for (const QString& type : offered.formats()) {
        if (type.startsWith(QLatin1String("image/")))
            return decodePicture(offered.data(type));
    }
    // A picture handed over inside this program carries no bytes, only Qt's
    // own image.
    if (offered.hasImage())
        return {definedPicture(qvariant_cast<QImage>(offered.imageData())), 0, {}};
    return {};
}

bool pastePicture(EditorState& state, PictureRead picture, const QString& title, const QString& whatFailed)
{
    // Nothing offered is not an error, so no message is shown.
    if (picture.error == 0 && picture.image.isNull())
        return false;
    if (picture.error == 0 && takeInPicture(state, picture.image, {Fit::None, state.tool.pictureSnap}))
        return true;
    // A picture read without error but not taken in is reported as running out of memory.
    showPictureRefused(state, title, whatFailed, picture.error == 0 ? outOfMemory() : picture);
    return false;
}
