#pragma once
// What a map point or area is bound to in the installation: the panel its `PanelId` names,
// and for a point the logic loop holding its physical loop and the device at its index.
#include "common/maps/graphic_map_node.h"

class TQVInstallation;
class TQVLogicLoop;
class TQVLoopDevice;
class TQVPanel;

struct SMapPointTarget {
    TQVPanel* panel = nullptr;    // the bound panel; nullptr for 255 or a panel not present
    TQVLogicLoop* loop = nullptr; // set when the physical loop lies within the panel's
    quint8 logicLoopIdx = 0;      // that logic loop's index on the panel
    TQVLoopDevice* device = nullptr; // the device at `DevIdx` of that logic loop, if any
};

// The panel of the net type `PanelId` (0 master, 1-7 slaves); nullptr for any other value
// or a panel not present.
TQVPanel* MapLinkedPanel(const TQVInstallation& installation, const SLinkedObject& link);

SMapPointTarget ResolvePointTarget(const TQVInstallation& installation, const SLinkedObject& link);

// Whether the point's link is broken: the panel is missing, no device has the address
// `DevIdx` + 1 on physical loop `PLoopIdx`, or the named channel is not on the device
// (only input/output modules carry channels a point can name).
bool PointLinkMissing(const TQVInstallation& installation, const SLinkedObject& link);

// Whether a device has the channel a point names: 1-4 an input, 5-8 an output.
bool DeviceHasPointChannel(const TQVLoopDevice& device, quint8 chanIdx);
