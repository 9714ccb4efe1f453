#pragma once
// One physical loop (a pair of wires) of a logical loop: its wiring, the devices wired on it
// (owned by the logical loop's slots, listed here), its remote LEDs and its length.
// XML: "canBeDisabled", "wiringMode", "remoteLedsNum", "remoteLedCurrent", "wirelength",
// "alarmPercentage", and "Devices" listing the devices' indexes. The list is not read back:
// the logical loop rebuilds membership from each device's "onPhisicalLoop".
#include "common/generic_model/generic_panel_types.h"
#include "common/xml/named_indexed.h"

#include <QList>

class TLoopDevice;

class TPhisicalLoop : public TNamedIndexed
{
public:
    // Alarm percentage 50, cannot be disabled, no wiring, lengths and LEDs 0, no devices.
    TPhisicalLoop(const QString& name, TNamed* owner, int index);

    // The devices on this loop in the order they were added; owned by the logical loop.
    const QList<TLoopDevice*>& PhisLoopDevices() const { return FPhisLoopDevices; }

    // Only a loop that can be disabled: no wiring, no length, no remote LEDs.
    void Disable();
    // Four wires, and the length the logical loop's maximum leaves after its other physical
    // loops (0 when they already use it all).
    void Enable();

    void FromXmlNode(const pugi::xml_node& node) override;
    void ToXmlNode(pugi::xml_node node) const override;

    bool CanBeDisabled = false;
    EPhisicalLoopWiringMode_Type WiringMode = EPhisicalLoopWiringMode_Type::lwNONE;
    quint8 RemoteLedsNumber = 0;
    qint32 RemoteLedCurrent_mA = 0;
    quint16 WireLength_m = 0;
    quint8 AlarmPercentage = 50;

private:
    friend class TLogicLoop;
    QList<TLoopDevice*> FPhisLoopDevices;
};
