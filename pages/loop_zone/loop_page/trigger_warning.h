#pragma once
// The warning the loop page shows before it removes a device that other outputs use as a
// trigger point: the device, then one line per triggered output.
#include <QList>
#include <QString>

struct SDeviceRef;
class TQVLoopDevice;
class TQVPanel;
class TlanguageMngr;

// One line of the list: "1) Panel output: NAC1", "2) Sounder Loop 2 at address 7 Output 1".
QString TriggeredOutputLine(int position, const SDeviceRef& output, const TQVPanel& panel, const TlanguageMngr* language);
// The whole text of the warning for the device and the outputs it triggers.
QString TriggerWarningText(const TQVLoopDevice& device, const QList<SDeviceRef>& outputs, const TQVPanel& panel,
                           const TlanguageMngr* language);
