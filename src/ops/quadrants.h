#pragma once

#include "core/editor_state.h"

#include <QString>
#include <functional>
#include <vector>

// One item of the Transform menu.
struct TransformItem {
    QString code;    // object name, e.g. "tltr"
    QString caption; // e.g. "Top left to right"
    std::function<void(EditorState&)> apply;
};

struct TransformSubmenu {
    QString code;
    QString caption;
    std::vector<TransformItem> items;
};

// The three submenus of the Transform menu, in the order shown.
const std::vector<TransformSubmenu>& transformMenu();
