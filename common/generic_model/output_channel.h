#pragma once
// An output channel: a panel output, or an output of a loop device, of its base or of its
// remote LED. It belongs to zones and is triggered by the alarm of chosen device points.
//
// XML: "type", "programmable", "enabled", the zone list ("zones"), then "triggerPts" with
// "num" and one "pt" per trigger point ("lloopId", "address", "channel"). "type" is not read
// back: the output kind is fixed by the class of the fire-panel model.
#include "common/generic_model/device_ref.h"
#include "common/generic_model/zone_list.h"
#include "common/xml/named_indexed.h"

#include <QList>

class TOutputChannel : public TNamedIndexed
{
public:
    // Disabled, type 0, every zone 0, every trigger point (loop 0, address 0, channel 255).
    TOutputChannel(const QString& name, TNamed* owner, int index, quint8 nZones, quint8 nTriggerPts, bool programmable);

    quint8 RawType() const { return FOutputType; }
    void SetRawType(quint8 type) { FOutputType = type; }
    quint8 NumZones() const { return static_cast<quint8>(Fzones.Count()); }
    quint8 NumTriggerPoints() const { return static_cast<quint8>(FtriggerDevices.size()); }
    bool IsProgrammable() const { return FProgrammable; }
    void SetProgrammalilty(bool value) { FProgrammable = value; }
    bool enabled() const { return FEnabled; }
    void SetEnabled(bool value) { FEnabled = value; }

    TZoneList& zones() { return Fzones; }
    const TZoneList& zones() const { return Fzones; }

    // A point outside the list raises "Trigger point index out of range".
    const SDeviceRef& TriggerDevice(int point) const;
    void SetTriggerDevice(int point, const SDeviceRef& device);
    const QList<SDeviceRef>& triggerDevices() const { return FtriggerDevices; }
    // Whether a trigger point names the device (logical loop and address; the channel is not compared).
    bool IsTriggeredBy(const SDeviceRef& point) const;

    void FromXmlNode(const pugi::xml_node& node) override;
    void ToXmlNode(pugi::xml_node node) const override;

private:
    quint8 FOutputType = 0;
    bool FProgrammable;
    bool FEnabled = false;
    TZoneList Fzones;
    QList<SDeviceRef> FtriggerDevices;
};
