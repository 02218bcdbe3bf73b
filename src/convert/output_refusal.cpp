#include "convert/output_refusal.h"

#include "convert/direct/texts.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <sys/stat.h>

namespace {

bool isSameFile(const QString& a, const QString& b)
{
    struct stat first { };
    struct stat second { };
    return ::stat(QFile::encodeName(a).constData(), &first) == 0
        && ::stat(QFile::encodeName(b).constData(), &second) == 0 && first.st_dev == second.st_dev
        && first.st_ino == second.st_ino;
}

} // namespace

QString outputExistsText()
{
    return QString::fromStdString(direct::outputExistsText());
}

QString outputRefusal(const QString& input, const QString& output, bool mayReplace)
{
    const QFileInfo file(output);
    if (!file.exists() && !file.isSymLink())
        return {};
    if (isSameFile(input, output))
        return QStringLiteral("it is the input file");
    if (!mayReplace)
        return outputExistsText();
    return {};
}
