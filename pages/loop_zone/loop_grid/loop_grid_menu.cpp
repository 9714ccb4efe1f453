#include "pages/loop_zone/loop_grid/loop_grid_menu.h"

SLoopGridMenuItems LoopGridMenuItems(bool realTime, int selected, bool nacFire)
{
    if (!realTime)
        return {.details = selected == 1};
    if (selected != 1)
        return {};
    return {.details = true, .graph = true, .disable = !nacFire, .enable = !nacFire};
}
