#pragma once

#include <QImage>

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

// The picture, made defined first (defined_picture.h), as a 256 x 256 RGB32
// picture; a null picture gives a null one.
QImage fitToCanvas(const QImage& picture, Fit fit);
