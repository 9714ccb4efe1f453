#pragma once
// Which commands the map's pop-up menu offers for the selected point: the device's details
// and graph, and enabling or disabling the device or the channel the point names on the panel.
#include "common/maps/graphic_map_node.h"

struct SMapPointTarget;

struct SMapPopupItems {
    bool details = false;
    bool graph = false;
    bool enable = false;
    bool disable = false;

    friend bool operator==(const SMapPopupItems&, const SMapPopupItems&) = default;
};

// Everything off unless the point is bound to a device of the configuration; `polling` is
// whether that panel's polling thread runs.
SMapPopupItems MapPopupItems(const SLinkedObject& link, const SMapPointTarget& target, bool polling);
