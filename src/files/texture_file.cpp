#include "files/texture_file.h"

#include "core/texture_format.h"
#include "files/pending_events.h"

FileBytes readTextureFile(const QString& path)
{
    FileBytes file = readFileHead(path, textureBytes);
    if (file.error == 0 && file.bytes.size() < textureBytes)
        return {{}, endOfFileError};
    return file;
}

bool showTexture(EditorState& state, const QByteArray& bytes)
{
    const bool sceneryColoursSeen = readTexture(state, bytes);
    yieldToPendingEvents();
    paintTexture(state);
    return sceneryColoursSeen;
}

QString loadedCaption(const QString& name)
{
    return applicationTitle + QStringLiteral(" - ") + name;
}
