#include "pages/loop_zone/loop_grid/loop_grid_menu.h"

// Outside real time, only Details is enabled, for one selection. In real time, one selection
// enables Details and Graph. Disable and Enable also need a channel code and no NAC fire.
SLoopGridMenuItems LoopGridMenuItems(bool realTime, int selected, bool nacFire, bool hasChannelCode)
{
    if (!realTime)
        return {.details = selected == 1};
    if (selected != 1)
        return {};
    const bool commands = !nacFire && hasChannelCode;
    return {.details = true, .graph = true, .disable = commands, .enable = commands};
}
