#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// The texture that pictures are merged with (--base, base_indices.h): its
// name as the command line gave it, for the report lines, and its indices.
// A null `indices` means no base.
struct BaseTexture {
    QString name;
    QImage indices; // Format_Indexed8, 256 x 256, canvas placement, scenery bytes white
};

struct BaseRead {
    BaseTexture base;
    QString failure; // why it cannot serve as the base; empty when it can
    QStringList notes; // its scenery bytes, which read as white
};

// Reads the texture at `path`, whatever its name, once for every input.
BaseRead readBaseTexture(const QString& path);
