#include "core/number_text.h"

#include <QLocale>
#include <cmath>

QString numberText(double number)
{
    // Fixed notation with the fewest digits that read back as the same number:
    // never an exponent, and no decimal point for a whole number.
    const QString digits = QString::number(std::fabs(number), 'f', QLocale::FloatingPointShortest);
    return (number < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + digits;
}
