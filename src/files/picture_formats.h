#pragma once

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
    QStringList suffixes; // "bmp": matched against the end of a name in any case
    std::function<PictureRead(const QString& path)> read;
    // The picture as the bytes of a file, or nothing when it cannot be encoded.
    std::function<QByteArray(const QImage& picture)> encode;
};

const std::vector<PictureFormat>& pictureFormats();

// The format a path's ending names; nullptr for everything else, which is a
// texture.
const PictureFormat* pictureFormatFor(const QString& path);

// Whether a name ends as texture files are named: *.?af, *.r8 or *.txr, in
// any case.
bool isTextureName(const QString& path);

// The file dialog's filter: the texture patterns and the picture formats'.
QString fileDialogFilter();
