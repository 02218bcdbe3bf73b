/*
 * Wraps the direct path's std::string texts as QStrings, so both converters print the same words
 * for the same event. baseMergeNote and unusableBaseText are built here with QString::arg.
 */
#include "convert/convert_texts.h"

#include "convert/direct/texts.h"

// The texts both programs print are the direct path's (direct/texts.h).

QString groupedNumber(qint64 number)
{
    return QString::fromStdString(direct::groupedNumber(number));
}

QString notATextureText(qint64 length)
{
    return QString::fromStdString(direct::notATextureText(length));
}

QString sceneryNote(qint64 bytes)
{
    return QString::fromStdString(direct::sceneryNote(bytes));
}

QString outsideColoursNote(qint64 pixels, SnapMethod method)
{
    return QString::fromStdString(direct::outsideColoursNote(pixels, method));
}

QString baseMergeNote(const QString& base, qint64 kept, qint64 changed, qint64 outside)
{
    // Only kept chooses between singular and plural. For kept 1, changed 3 and outside 0 the note
    // reads "1 pixel kept its index from plane.oaf, 3 changed (0 of them from outside the FS
    // palette)".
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
    // toStdString gives UTF-8 and fromStdString reads UTF-8, so non-ASCII paths survive the round
    // trip.
    return QString::fromStdString(
        direct::cannotWriteText(input.toStdString(), output.toStdString(), why.toStdString()));
}

QString summaryText(int converted, int failed)
{
    return QString::fromStdString(direct::summaryText(converted, failed));
}
