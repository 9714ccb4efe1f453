#pragma once
// The loop device behind an object assigned to a zone, for the live zone views: the device
// itself, the owner of an input or output channel, the device that carries a base output. And
// the channel code a real-time enable or disable names it by (LiveChannelCode).
#include <QList>
#include <QtGlobal>
#include <optional>

class TNamedIndexed;
class TQVLoopDevice;
class TQVOutChannel;
class TZone;

struct SAssignedLoopDevice {
    TQVLoopDevice* device = nullptr;  // nullptr for a panel output
    std::optional<quint8> channel;
};

SAssignedLoopDevice AssignedLoopDevice(TNamedIndexed* object);
// The device an output channel belongs to: for a base output the device that carries the base.
TQVLoopDevice* OutputChannelDevice(const TQVOutChannel& output);
// The distinct loop devices a zone's tile shows, in the order of the zone's objects: the
// assigned devices, the owners of assigned digital inputs and of assigned single-output-module
// outputs.
QList<TQVLoopDevice*> ZoneTileDevices(const TZone& zone);
