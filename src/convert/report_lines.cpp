#include "convert/report_lines.h"

#include <cstdio>

void printLine(const QString& line)
{
    const QByteArray bytes = (QStringLiteral("pelmora-convert: ") + line + QLatin1Char('\n')).toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stderr);
}

void printOutput(const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
}
