#include "ops/quadrants.h"

const std::vector<TransformSubmenu>& transformMenu()
{
    static const std::vector<TransformSubmenu> menu;
    return menu;
}
