#pragma once

#include <QString>

// The one way numbers are shown to people: a space before zero or a positive
// number, a minus sign before a negative one, then the shortest decimal form.
QString numberText(double number);
