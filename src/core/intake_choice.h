#pragma once

// The choices that decide how a picture from outside (a file, the clipboard,
// a drop, an import) is taken onto the canvas, apart from the code that acts
// on them: the Import dialog asks for them through the dialog seam, and most
// of the program should not rebuild when the fitting or snapping code changes.

// How a picture of any size is placed on the 256 x 256 canvas. Smooth and
// Nearest stretch it to exactly 256 x 256, whatever its proportions: a
// texture is wrapped over the model's own layout, so a picture made for it
// at another size (say 1024 x 1024) fills it edge to edge, where keeping the
// proportions would leave bands the layout does not have. Smooth averages
// the pixels each canvas pixel covers; Nearest takes the one under the
// canvas pixel's centre, keeping hard edges and exact colours. None places
// the picture pixel for pixel at the top-left corner, cutting off what lies
// beyond the canvas; the canvas it does not reach is white.
enum class Fit { Smooth, Nearest, None };

// How a picture's colours become palette colours: each pixel to its nearest
// palette colour, or with serpentine Floyd-Steinberg error diffusion, which
// trades exactness per pixel for a truer average over an area.
enum class SnapMethod { Nearest, Dither };

// Open, Paste and drops keep a picture's own size at the top-left corner;
// Import lets the user choose.
struct PictureIntake {
    Fit fit = Fit::None;
    SnapMethod method = SnapMethod::Nearest;
    bool operator==(const PictureIntake&) const = default;
};
