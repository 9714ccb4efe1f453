#pragma once
// Which option groups of the loop-device editor's Options tab, and which controls inside
// them, the selected devices share. One table per rule kind, one row per group or control
// rule, so a new device model is one line: a group shows only when every device passes its
// row; a control shown in a shown group is hidden as soon as one device's row hides it.
#include <QList>
#include <QStringList>

class TQVLoopDevice;
class TQVPanel;

// The groups shown for these devices, by component name, in table order; none without devices.
QStringList OptionGroupsShown(const QList<TQVLoopDevice*>& devices, const TQVPanel& panel);
// The controls some device hides, by component name, among those of the shown groups.
QStringList OptionControlsHidden(const QList<TQVLoopDevice*>& devices, const TQVPanel& panel, const QStringList& groupsShown);
// An E or G panel (variant 1 or 2) whose main firmware is 1.12 or later: its sounders may
// follow the panel's sounder settings and sound on prealarm and warning too.
bool PanelHasSounderSettings(const TQVPanel& panel);
// The types that may serve as the panel's key safe (12) or activation unit (26, 27).
bool IsDoriType(const TQVLoopDevice& device);
