#pragma once

#include <QByteArray>
#include <QString>

// A texture file read whole, or why it cannot be: the system's message, or
// "not a texture: 65,535 bytes, expected 65,536" for a file of another length.
struct TextureInput {
    QByteArray bytes;
    QString failure;
};

TextureInput readTextureInput(const QString& path);

// The bytes that index the scenery palette (128 to 255), which read as white.
qint64 sceneryByteCount(const QByteArray& bytes);
