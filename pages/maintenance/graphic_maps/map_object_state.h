#pragma once
// The live state of a map object, read from the real-time status objects of the devices,
// channels, panel outputs and zones it is bound to (they guard themselves; the polling thread
// writes them). A map page unites the states of its pages, points and areas that lead nowhere;
// an area leading to a page shows that page's state.
#include "common/real_time/rt_status_set.h"

class TQVInstallation;
class TTavrinGraphicMapNode;

// Empty for no node.
S_RTStsSet_Type GetMapObjectState(const TTavrinGraphicMapNode* node, const TQVInstallation& installation);
