#include "files/texture_file.h"

#include "core/texture_format.h"
#include "files/file_messages.h"
#include "files/pending_events.h"

FileBytes readTextureFile(const QString& path)
{
    FileBytes file = readFileHead(path, textureBytes);
    if (file.error == 0 && file.bytes.size() < textureBytes)
        return {{}, endOfFileError};
    return file;
}

std::optional<QByteArray> readCheckedTexture(EditorState& state, const QString& path)
{
    const FileLength length = fileLength(path);
    if (length.error != 0) {
        showOpenFailure(state, length.error);
        return std::nullopt;
    }
    if (length.length != textureBytes) {
        showBadSize(state);
        return std::nullopt;
    }
    FileBytes file = readTextureFile(path);
    if (file.error != 0) {
        showOpenFailure(state, file.error);
        return std::nullopt;
    }
    return std::move(file.bytes);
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
