#include "convert/convert_texts.h"

#include "core/texture_geometry.h"

QString groupedNumber(qint64 number)
{
    QString digits = QString::number(number < 0 ? -number : number);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(','));
    return number < 0 ? QLatin1Char('-') + digits : digits;
}

QString notATextureText(qint64 length)
{
    return QStringLiteral("not a texture: %1 bytes, expected %2")
        .arg(groupedNumber(length), groupedNumber(textureBytes));
}

QString sceneryNote(qint64 bytes)
{
    return QStringLiteral("%1 %2 colours from the FS scenery palette, which cannot be displayed normally; set to "
                          "white")
        .arg(groupedNumber(bytes), bytes == 1 ? QStringLiteral("byte uses") : QStringLiteral("bytes use"));
}

QString outsideColoursNote(qint64 pixels, SnapMethod method)
{
    return QStringLiteral("%1 %2 colours from outside the FS palette; %3")
        .arg(groupedNumber(pixels), pixels == 1 ? QStringLiteral("pixel had") : QStringLiteral("pixels had"),
             method == SnapMethod::Dither ? QStringLiteral("dithered with palette colours")
                                          : QStringLiteral("snapped to the nearest palette colours"));
}

QString baseMergeNote(const QString& base, qint64 kept, qint64 changed, qint64 outside)
{
    return QStringLiteral("%1 %2 from %3, %4 changed (%5 of them from outside the FS palette)")
        .arg(groupedNumber(kept),
             kept == 1 ? QStringLiteral("pixel kept its index") : QStringLiteral("pixels kept their index"),
             base, groupedNumber(changed), groupedNumber(outside));
}

QString unusableBaseText(const QString& base, const QString& why)
{
    return QStringLiteral("cannot use %1 as the base: %2").arg(base, why);
}

QString cannotWriteText(const QString& input, const QString& output, const QString& why)
{
    return QStringLiteral("%1: cannot write %2: %3").arg(input, output, why);
}

QString summaryText(int converted, int failed)
{
    const int total = converted + failed;
    const QString files = total == 1 ? QStringLiteral("file") : QStringLiteral("files");
    if (failed == 0)
        return QStringLiteral("%1 %2 converted").arg(groupedNumber(converted), files);
    return QStringLiteral("%1 of %2 %3 converted, %4 failed")
        .arg(groupedNumber(converted), groupedNumber(total), files, groupedNumber(failed));
}
