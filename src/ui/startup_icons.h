#pragma once

#include "core/tool.h"

#include <QIcon>
#include <QImage>
#include <array>
#include <future>
#include <vector>

// The icons the window shows from its first appearance: its own, and each
// tool's. Decoding the one and drawing the others were the longest steps
// before the window could appear, and none of it needs the window, so a
// thread of their own makes their pictures while the window builds itself.
// A thread may make pictures but not the pixmaps an icon holds: those are
// made here, on the window's thread, as the icons are asked for.
class StartupIcons {
public:
    StartupIcons();

    QIcon windowIcon();
    QIcon toolIcon(Tool tool);

private:
    struct Pictures {
        std::array<QImage, allTools.size()> tools; // in the order of allTools
        std::vector<QImage> window;                // one for each size
    };
    // Waits for the pictures the first time they are asked for.
    const Pictures& pictures();

    std::future<Pictures> m_making;
    Pictures m_pictures;
};
