#pragma once

#include "convert/base_texture.h"
#include "core/intake_choice.h"

#include <QImage>
#include <QString>
#include <QStringList>

// The converter's read step: the FS indices of an input, a texture read by
// its name or a picture decoded by its contents, or why they cannot be had.
struct InputIndices {
    QImage indices; // Format_Indexed8, 256 x 256, the FS palette as its table
    QString failure;
    // What was changed on the way: scenery bytes, colours outside the palette.
    QStringList notes;
};

// A texture's indices are its bytes (scenery bytes white); a picture is
// fitted and snapped as `fit` and `method` say. With a `base`, every pixel
// whose colour is the one the base shows there takes the base's index
// (base_indices.h), and a note counts the pixels kept, changed and outside
// the palette in place of the note on colours outside the palette.
InputIndices readInputIndices(const QString& path, Fit fit, SnapMethod method, const BaseTexture& base = {});

// The file at `path` read as a texture, whatever its name, with the note on
// its scenery bytes: the read step for textures, and the base's.
InputIndices readTextureIndices(const QString& path);
