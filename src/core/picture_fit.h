#pragma once

#include "core/intake_choice.h"

#include <QImage>

// The picture, made defined first (defined_picture.h), as a 256 x 256 RGB32
// picture; a null picture gives a null one.
QImage fitToCanvas(const QImage& picture, Fit fit);
