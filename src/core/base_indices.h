#pragma once

#include "core/palette.h"

#include <QImage>

// A picture brought back from another editor, merged with the texture it was
// made from (its base): wherever a pixel still has the colour the base's
// index shows there, the base's index stays, so indices that share a colour
// (122 to 127 repeat the greys of 10, 15, 18, 21, 24 and 28) come back as
// they were, whatever the other editor did to the picture's colour table.
// Only the pixels whose colour changed take the index the picture was
// matched to.
struct BaseMerge {
    QImage indices; // as `matched`, with the base's index where the colour is unchanged
    qint64 kept = 0; // pixels whose colour is the base's there
    qint64 changed = 0; // the others
    qint64 outside = 0; // of the changed, those whose colour is not in the palette
};

// `matched`: the picture's 256 x 256 Format_Indexed8 palette indices, as
// canvasPicture makes them. `colours`: the RGB32 picture they were matched
// from, or a null picture when `matched` holds the picture's own indices (a
// texture, or a picture kept in the FS palette), whose colours are their
// palette entries. `base`: the base texture's indices (decodeTextureIndices,
// which reads scenery bytes as white). A null `matched` gives a null result.
BaseMerge keepBaseIndices(
    const QImage& matched, const QImage& colours, const QImage& base, const Palette& palette);
