#pragma once
// The configuration page of a loop device (ppLOOP_DEVICE): 64 bytes on the first family, 256 on
// the second. Written for a device, or for an empty slot (no device): the first family marks
// the slot empty in byte 60, the second writes 256 zero bytes.
//
// Readers check the page's size and sum first and change nothing for a bad page. A page read to
// the end returns true, except that a detector sensitivity byte the family does not know keeps
// that sensitivity and makes the result false. A door module's function mode 3 raises
// "Unhandled VKH Mode" (the device keeps what was read before).
#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

class TQVLoopDevice;

QByteArray ExportLoopDevicePageQv733(const TQVLoopDevice* device);
bool ImportLoopDevicePageQv733(TQVLoopDevice& device, QByteArrayView page);
QByteArray ExportLoopDevicePageQv736(const TQVLoopDevice* device);
bool ImportLoopDevicePageQv736(TQVLoopDevice& device, QByteArrayView page);

// The names of the fields two pages of the device differ in ("zones[1]", "outputs[0].masks.zoneFault"),
// by the layout its reader takes: what a refused page or a failed round trip reports.
QStringList DifferingLoopDeviceFieldsQv733(const TQVLoopDevice& device, QByteArrayView a, QByteArrayView b);
QStringList DifferingLoopDeviceFieldsQv736(const TQVLoopDevice& device, QByteArrayView a, QByteArrayView b);
