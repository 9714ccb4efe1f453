#pragma once
// The status lamps of the remote keypad area as a function of the panel's live status: which
// rows show, their texts and whether each is lit. The frame paints what this returns, and the
// tests read it without painting.
#include "common/real_time/rt_status_set.h"

#include <vector>

struct SStatusLamp {
    const char* text;  // English; the painter translates it
    bool lit;
    bool alarm;        // a lit alarm lamp has its own picture
};

struct SStatusLamps {
    std::vector<SStatusLamp> left;
    // Row 0 down; rows 0-4 only with network slaves, "Day Mode" always as the last row.
    std::vector<SStatusLamp> right;
    int rightFirstRow = 0;
    bool connectionLost = false;
};

SStatusLamps StatusLamps(S_RTStsSet_Type status, bool hasSlaves, bool linkFailing);
