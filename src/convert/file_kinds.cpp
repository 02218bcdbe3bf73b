/*
 * Tells a file's kind from its name and makes the output name for a --to format. The picture
 * endings come from pictureFormats(), and a texture ending is whatever isTextureName accepts.
 * outputNameFor strips or keeps endings with the helpers above it. A name that --to af or --to
 * texture cannot keep an ending from yields a failure text in place of a path.
 */
#include "convert/file_kinds.h"

#include "files/picture_formats.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

QStringList pictureEndings()
{
    QStringList endings;
    for (const PictureFormat& format : pictureFormats())
        endings.append(format.suffixes);
    return endings;
}

// "plane.oaf" from "plane.oaf.png", "logo" from "logo.jpg": a picture's own
// ending goes, whatever format it is.
QString withoutPictureEnding(const QString& name)
{
    // A dot at position 0 (".png") is not taken as an ending, and a name with no dot gives -1;
    // both stay whole.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? name.left(dot) : name;
}

QString withoutTextureEnding(const QString& name)
{
    // Only a name isTextureName accepts loses its last ending, so "plane.oaf" becomes "plane" and
    // any other name comes back unchanged.
    return isTextureName(name) ? name.left(name.lastIndexOf(QLatin1Char('.'))) : name;
}

// The texture ending a name carries that --to `format` keeps: any for
// "texture", a .?af for "af".
bool keepsEnding(const QString& name, const QString& format)
{
    return isTextureName(name)
        && (format == QStringLiteral("texture") || name.endsWith(QStringLiteral("af"), Qt::CaseInsensitive));
}

QString nothingToKeepText(const QString& format)
{
    const QString ending = format == QStringLiteral("af") ? QStringLiteral(".?af") : QStringLiteral("texture ending");
    return QStringLiteral("--to %1 keeps the %2 of a name such as plane.oaf.png, and this name has none; name the "
                          "ending (--to oaf, say) or use -o")
        .arg(format, ending);
}

} // namespace

FileKind fileKind(const QString& path)
{
    if (isTextureName(path))
        return FileKind::Texture;
    if (pictureFormatFor(path))
        return FileKind::Picture;
    return FileKind::Unknown;
}

QString knownEndings()
{
    QStringList endings;
    for (const QString& ending : pictureEndings())
        endings.append(QLatin1Char('.') + ending);
    return endings.join(QStringLiteral(", ")) + QStringLiteral(", .?af, .r8 or .txr");
}

bool isOutputFormat(const QString& format)
{
    // A texture ending such as "oaf" is tested by asking isTextureName about "x.oaf", so whatever
    // it accepts as a texture name, --to accepts as a format.
    return format == QStringLiteral("af") || format == QStringLiteral("texture") || pictureEndings().contains(format)
        || isTextureName(QStringLiteral("x.") + format);
}

OutputName outputNameFor(const QString& input, const QString& format, const QString& outDir)
{
    const QFileInfo file(input);
    // A picture input drops its ending here, so "plane.oaf.png" enters the branches below as
    // "plane.oaf".
    const QString name = isTextureName(input) ? file.fileName() : withoutPictureEnding(file.fileName());
    QString outputName;
    if (pictureEndings().contains(format)) {
        outputName = name + QLatin1Char('.') + format;
    } else if (format == QStringLiteral("af") || format == QStringLiteral("texture")) {
        if (!keepsEnding(name, format))
            return {{}, nothingToKeepText(format)};
        outputName = name;
    } else {
        // Other formats replace a texture ending: "plane.oaf" (from plane.oaf.png) with "r8"
        // becomes "plane.r8".
        outputName = withoutTextureEnding(name) + QLatin1Char('.') + format;
    }
    // file.path() of a bare "plane.oaf" is ".", and that folder gives the bare name rather than
    // "./plane.oaf.png".
    const QString folder = outDir.isEmpty() ? file.path() : outDir;
    return {folder == QStringLiteral(".") ? outputName : QDir(folder).filePath(outputName), {}};
}
