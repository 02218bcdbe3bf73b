#pragma once

#include "core/editor_state.h"
#include "files/picture_file.h"

#include <optional>

class QMimeData;

// What a drop on the window brings, read while the drop happens: the drag's
// data lasts no longer.
struct Drop {
    std::optional<QString> file; // the first file on this machine, when any
    PictureRead picture;         // picture data, when no file was dropped
};

// Whether a drag brings what a drop can take: a file on this machine, or
// picture data.
bool dropAccepted(const QMimeData& offered);

Drop readDrop(const QMimeData& dropped);

// A drop on the window. A file opens as Open would open it: a texture, or a
// picture as the canvas's background. Picture data without a file (from a
// browser or another editor) is pasted.
void dropCommand(EditorState& state, const Drop& drop);
