/*
 * Holds an output's settings, its zone list and a fixed-size list of trigger points, each a device
 * reference. Callers read and replace trigger points by index through the bound check. The panel
 * calls IsTriggeredBy to find which outputs a device point drives.
 */
#include "common/generic_model/output_channel.h"

#include "common/settings/qv_exception.h"
#include "common/xml/xml_attr_cursor.h"
#include "common/xml/xml_collection.h"

#include <algorithm>

namespace {
// Valid points run from 0 to count-1; with 4 trigger points, both 4 and -1 raise.
void CheckPoint(int point, qsizetype count)
{
    if (point < 0 || point >= count) {
        throw QvException(QStringLiteral("Trigger point index out of range (%1)").arg(point));
    }
}
} // namespace

// Trigger points start as panel-output-channel references at loop 0, address 0. The list size set
// here is what CheckPoint bounds.
TOutputChannel::TOutputChannel(const QString& name, TNamed* owner, int index, quint8 nZones, quint8 nTriggerPts, bool programmable)
    : TNamedIndexed(name, owner, index), FProgrammable(programmable), Fzones(nZones),
      FtriggerDevices(nTriggerPts, SDeviceRef{0, 0, SDeviceRef::kPanelOutputChannel})
{
}

const SDeviceRef& TOutputChannel::TriggerDevice(int point) const
{
    CheckPoint(point, FtriggerDevices.size());
    return FtriggerDevices[point];
}

void TOutputChannel::SetTriggerDevice(int point, const SDeviceRef& device)
{
    CheckPoint(point, FtriggerDevices.size());
    FtriggerDevices[point] = device;
}

bool TOutputChannel::IsTriggeredBy(const SDeviceRef& point) const
{
    // Two references match on logical loop and address alone, so a trigger on channel 2 of a
    // device also matches a query for channel 0 of the same device.
    return std::any_of(FtriggerDevices.cbegin(), FtriggerDevices.cend(), [&point](const SDeviceRef& trigger) {
        return trigger.logicloopIdx == point.logicloopIdx && trigger.Address == point.Address;
    });
}

void TOutputChannel::FromXmlNode(const pugi::xml_node& node)
{
    const XmlAttrCursor attributes(node);
    TNamedIndexed::FromXmlNode(node);
    ReadXmlAttrBool(node, "programmable", FProgrammable);
    ReadXmlAttrBool(node, "enabled", FEnabled);
    Fzones.FromXmlNode(node);
    ReadXmlCollection(node, "triggerPts", FtriggerDevices, [](const pugi::xml_node& child, SDeviceRef& point) {
        ReadXmlAttrByte(child, "lloopId", point.logicloopIdx);
        ReadXmlAttrWord(child, "address", point.Address);
        ReadXmlAttrByte(child, "channel", point.Channel);
    });
}

void TOutputChannel::ToXmlNode(pugi::xml_node node) const
{
    TNamedIndexed::ToXmlNode(node);
    WriteXmlAttrInt(node, "type", FOutputType);
    WriteXmlAttrBool(node, "programmable", FProgrammable);
    WriteXmlAttrBool(node, "enabled", FEnabled);
    Fzones.ToXmlNode(node);
    WriteXmlCollection(node, {.container = "triggerPts", .item = "pt"}, FtriggerDevices, [](pugi::xml_node child, const SDeviceRef& point) {
        WriteXmlAttrInt(child, "lloopId", point.logicloopIdx);
        WriteXmlAttrInt(child, "address", point.Address);
        WriteXmlAttrInt(child, "channel", point.Channel);
    });
}
