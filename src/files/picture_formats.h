#pragma once

#include "core/dialogs.h"
#include "files/picture_file.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// A file format that Open and Save both know: one row of the table that the
// file dialog's filters, Open, Save and the converter read.
struct PictureFormat {
    // Textures go by a whole ending after a dot ("*.?af", '?' any one
    // letter); pictures by a name's last letters ("bmp"). In any case.
    bool texture = false;
    QStringList suffixes;
    // A texture's bytes read as its FS indices (Format_Indexed8, the FS
    // palette as its table); a picture as decoded.
    std::function<PictureRead(const QString& path)> read;
    // The picture (the canvas in colours, or FS indices as Format_Indexed8)
    // as the bytes of a file, or nothing when it cannot be encoded.
    std::function<QByteArray(const QImage& picture)> encode;

    // Whether a path's name is one of this format's.
    bool names(const QString& path) const;
    // "*.bmp", "*.?af": the patterns a file dialog lists.
    QStringList patterns() const;
};

// Textures, then BMP and PNG.
const std::vector<PictureFormat>& fileFormats();
const PictureFormat& textureFormat();
// BMP and PNG.
const std::vector<PictureFormat>& pictureFormats();

// The picture format a path's ending names; nullptr for everything else.
const PictureFormat* pictureFormatFor(const QString& path);

// Whether a name is one of a picture that Qt's image plugins read but that
// is not in the table (JPEG, GIF, ...): Open reads it, Save does not write it.
bool isReadOnlyPictureName(const QString& path);

// Whether Open takes the name for a picture rather than a texture.
inline bool isPictureName(const QString& path)
{
    return pictureFormatFor(path) || isReadOnlyPictureName(path);
}

// Whether a name ends as texture files are named: *.?af, *.r8 or *.txr, in
// any case.
bool isTextureName(const QString& path);

// The file dialog's filters for a command: textures, then the pictures it
// reads or writes, then every file.
QString fileDialogFilter(FileDialogMode mode);
