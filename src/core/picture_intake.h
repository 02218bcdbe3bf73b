#pragma once

#include "core/palette.h"
#include "core/palette_snap.h"
#include "core/import_choice.h"
#include "core/picture_fit.h"
#include "core/pixels.h"

#include <QImage>

struct EditorState;

// What the canvas shows once the picture is taken in: 256 x 256, RGB32, in
// FS palette colours only, so that the screen shows what a texture save
// writes. A null picture gives a null one. The Import dialog's preview is this
// very picture.
QImage intakeImage(const QImage& decoded, const Palette& palette, PictureIntake how);
// The same with each pixel's repeat: a picture that kept its FS indices keeps
// 122 to 127 apart from the greys they repeat.
Pixels intakePixels(const QImage& decoded, const Palette& palette, PictureIntake how);

// Makes the picture, taken in, the canvas's background picture, which
// replaces what the canvas shows. The caption and the current file stay.
// Returns false, with the canvas as it was, when the picture could not be
// taken in (its memory could not be had).
bool takeInPicture(EditorState& state, const QImage& decoded, PictureIntake how);

// What Import makes of a decoded picture framed, scaled and snapped as
// chosen, over `canvas` (the canvas's pixels as they are now). Replacing, the
// picture takes the pixels it covers, laid on white where it is transparent,
// and the rest of the canvas stays. Floating, it keeps its transparency (see
// floatingPicture) and floats where its framing puts it, or at `ownSizeAt`
// at its own size. A picture in FS indices that is not scaled keeps its
// indices either way. A null result when the memory could not be had.
ImportResult importedPicture(const QImage& decoded, const Palette& palette, const Pixels& canvas,
                             const ImportChoice& choice, QPoint ownSizeAt);
