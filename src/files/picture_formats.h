#pragma once

#include "core/dialogs.h"
#include "files/picture_file.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// A picture format Open and Save know besides textures: one row of the table
// that the file dialog's filter, Open and Save all read.
struct PictureFormat {
    QStringList suffixes; // "png": matched against the end of a name in any case
    // Whether the suffix alone names the format, without a dot before it:
    // so it is for bitmaps ("CESSNA.BMP" and "cessnabmp" alike), which is how
    // Open and Save have always told them from textures.
    bool bareSuffix = false;
    std::function<PictureRead(const QString& path)> read;
    // The canvas as the bytes of a file, or nothing when it cannot be
    // encoded. Formats Open reads but Save does not write have none.
    std::function<QByteArray(const QImage& canvas)> encode;
};

// Bitmaps and PNG, which Open and Save both know, then every other format
// Qt's image plugins read (JPEG, GIF, ...), for Open alone. A picture is read
// by its contents whatever its name says.
const std::vector<PictureFormat>& pictureFormats();

// The format a path's ending names; nullptr for everything else, which is a
// texture.
const PictureFormat* pictureFormatFor(const QString& path);

// The file dialog's filters for a command: textures, then the pictures it
// reads or writes, then every file.
QString fileDialogFilter(FileDialogMode mode);
