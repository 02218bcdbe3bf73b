#include "core/number_text.h"

#include <QLocale>
#include <cmath>

QString numberText(double number)
{
    const double magnitude = std::fabs(number);
    // Whole numbers, nearly all that are shown, as integers; the rest in fixed
    // notation with the fewest digits that read back as the same number.
    // Neither ever takes an exponent.
    const bool whole = magnitude < 1e15 && magnitude == std::floor(magnitude);
    const QString digits = whole ? QString::number(static_cast<qint64>(magnitude))
                                 : QString::number(magnitude, 'f', QLocale::FloatingPointShortest);
    return (number < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + digits;
}
