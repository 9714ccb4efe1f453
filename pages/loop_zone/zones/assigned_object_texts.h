#pragma once
// What the zones page lists of the objects assigned to a zone: the panel outputs under
// "Outputs", the loop devices and their channels under "Devices", each as one line of text
// that names the loop, the address, the device type and the channel. The CSV export writes
// the same lines.
#include <QList>
#include <QString>

class TNamedIndexed;
class TZone;
class TlanguageMngr;

struct SAssignedObject {
    bool panelOutput = false;  // listed under "Outputs", otherwise under "Devices"
    QString text;
    TNamedIndexed* object = nullptr;
};

// The zone's assigned objects in model order (panel outputs first, then loop by loop and
// address by address the device and its channels).
QList<SAssignedObject> AssignedObjects(const TZone& zone, const TlanguageMngr* language);
