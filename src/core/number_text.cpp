#include "core/number_text.h"

#include <QLocale>
#include <cmath>

QString numberText(double number)
{
    const QString digits = QString::number(std::fabs(number), 'g', QLocale::FloatingPointShortest);
    return (number < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + digits;
}
