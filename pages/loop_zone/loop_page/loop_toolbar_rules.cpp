/*
 * Derives each loop-page toolbar command's enabled flag from the page state; real time turns off
 * every editing and panel command, but Selection, Details and Print keep their own rules.
 */
#include "pages/loop_zone/loop_page/loop_toolbar_rules.h"

SLoopToolbarEnablings LoopToolbarEnablings(const SLoopPageState& s)
{
    const bool editing = !s.realTime;
    return {
        .add = s.freeSlot && s.wired && editing,
        .remove = s.selected > 0 && editing,
        .copy = s.selected == 1 && editing,
        .paste = s.pastable && s.freeSlot && editing,
        .read = editing,
        .readSelection = s.selected > 0 && editing,
        .send = editing,
        .sendSelection = s.selected > 0 && editing,
        .selection = s.listView,
        .details = s.selected == 1,
        .print = true,
    };
}
