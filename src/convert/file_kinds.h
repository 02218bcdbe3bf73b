#pragma once

#include <QString>

// What a file holds, told by its name as the editor tells it: textures are
// *.?af, *.r8 and *.txr, pictures the editor's picture formats (png, bmp).
enum class FileKind { Texture, Picture, Unknown };

FileKind fileKind(const QString& path);

// The endings an output may have, for messages: ".png, .bmp, .?af, .r8 or .txr".
QString knownEndings();

// Whether `format` is a value --to takes: a picture format's ending, "af",
// "texture", "r8", "txr", or a texture ending such as "oaf".
bool isOutputFormat(const QString& format);

struct OutputName {
    QString path;
    QString failure; // why no name could be made; empty when `path` is one
};

// The output of `input` for --to `format` in `outDir` (beside the input when
// empty). A texture keeps its whole name, so plane.oaf and plane.paf become
// plane.oaf.png and plane.paf.png; a picture loses its own ending. Going to a
// texture, an ending the name still carries is replaced, except by "af" and
// "texture", which keep it: plane.oaf.png becomes plane.oaf again, and
// plane.r8.png plane.r8 by "texture".
OutputName outputNameFor(const QString& input, const QString& format, const QString& outDir);
