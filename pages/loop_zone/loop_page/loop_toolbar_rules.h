#pragma once
// Which commands of the loop page are enabled: one pure function of the page's state, so the
// rules read as one table and a test checks them without widgets.

struct SLoopPageState {
    bool freeSlot = false;     // the logic loop has an empty slot
    bool wired = false;        // the physical loop's wiring mode is not lwNONE
    int selected = 0;          // devices selected
    bool realTime = false;     // the panel's polling thread runs
    bool pastable = false;     // the copy buffer holds a loop device
    bool listView = true;      // the list is shown (not the address grid)
};

struct SLoopToolbarEnablings {
    bool add = false;
    bool remove = false;
    bool copy = false;
    bool paste = false;
    bool read = false;
    bool readSelection = false;
    bool send = false;
    bool sendSelection = false;
    bool selection = false;
    bool details = false;
    bool print = false;

    friend bool operator==(const SLoopToolbarEnablings&, const SLoopToolbarEnablings&) = default;
};

SLoopToolbarEnablings LoopToolbarEnablings(const SLoopPageState& state);
