/*
 * Decides whether an output may be written, using the direct path's file comparison and wording on
 * locally encoded names.
 */
#include "convert/output_refusal.h"

#include "convert/direct/files.h"
#include "convert/direct/texts.h"

#include <QFile>
#include <QFileInfo>

QString outputExistsText()
{
    return QString::fromStdString(direct::outputExistsText());
}

QString outputRefusal(const QString& input, const QString& output, bool mayReplace)
{
    const QFileInfo file(output);
    // A dangling link is not taken for absent; it goes on to the checks below like an existing
    // file.
    if (!file.exists() && !file.isSymLink())
        return {};
    if (direct::isSameFile(QFile::encodeName(input).toStdString(),
                           QFile::encodeName(output).toStdString()))
        return QStringLiteral("it is the input file");
    if (!mayReplace)
        return outputExistsText();
    return {};
}
