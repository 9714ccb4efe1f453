#pragma once
// A loop device's live colour, as the loop grid's cells, the zone grid's squares and the
// assigned-devices list paint it: light green while scanned and quiet, overridden in order by
// not scanned white, fault yellow, walk-test event light sky blue, warning orange, prealarm
// tomato and alarm red.
#include "common/real_time/rt_status_set.h"

#include <QColor>

QColor LiveStateColour(S_RTStsSet_Type status);
