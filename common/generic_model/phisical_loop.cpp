/*
 * Models one physical loop and the two operations that change its wiring. Disable clears wiring,
 * length and LEDs when the loop allows it, and Enable hands out what is left of the parent logical
 * loop's wire budget. Device membership is filled in by TLogicLoop, a friend class, and is only
 * written out here.
 */
#include "common/generic_model/phisical_loop.h"

#include "common/generic_model/logic_loop.h"
#include "common/generic_model/loop_device.h"
#include "common/xml/xml_attr.h"

TPhisicalLoop::TPhisicalLoop(const QString& name, TNamed* owner, int index) : TNamedIndexed(name, owner, index) {}

void TPhisicalLoop::Disable()
{
    if (!CanBeDisabled) {
        return;
    }
    WiringMode = EPhisicalLoopWiringMode_Type::lwNONE;
    WireLength_m = 0;
    RemoteLedsNumber = 0;
}

void TPhisicalLoop::Enable()
{
    WiringMode = EPhisicalLoopWiringMode_Type::lwmFOUR_WIRES;
    // Without a parent logical loop only the wiring mode changes; the length keeps its old value.
    const auto* loop = ParentAs<TLogicLoop>();
    if (!loop) {
        return;
    }
    qint32 left = loop->MAX_WIRE_LENGTH_m();
    for (quint8 i = 0; i < loop->PHISICAL_LOOPS_NUM(); ++i) {
        // This loop's own length is left out of the sum, so calling Enable again gives the same
        // result as long as the other loops are unchanged.
        if (const TPhisicalLoop* other = loop->GetRawPhisicalLoop(i); other != this) {
            left -= other->WireLength_m;
        }
    }
    // With a 2000 m maximum and other loops of 1200 m and 500 m, this loop gets 300 m. If the
    // others used 2500 m, the result is clamped to 0 instead of going negative.
    WireLength_m = static_cast<quint16>(std::max(left, 0));
}

void TPhisicalLoop::FromXmlNode(const pugi::xml_node& node)
{
    TNamedIndexed::FromXmlNode(node);
    ReadXmlAttrBool(node, "canBeDisabled", CanBeDisabled);
    ReadXmlAttrEnum(node, "wiringMode", WiringMode);
    ReadXmlAttrByte(node, "remoteLedsNum", RemoteLedsNumber);
    ReadXmlAttrInt(node, "remoteLedCurrent", RemoteLedCurrent_mA);
    ReadXmlAttrWord(node, "wirelength", WireLength_m);
    ReadXmlAttrByte(node, "alarmPercentage", AlarmPercentage);
}

void TPhisicalLoop::ToXmlNode(pugi::xml_node node) const
{
    TNamedIndexed::ToXmlNode(node);
    WriteXmlAttrBool(node, "canBeDisabled", CanBeDisabled);
    WriteXmlAttrEnum(node, "wiringMode", WiringMode);
    WriteXmlAttrInt(node, "remoteLedsNum", RemoteLedsNumber);
    WriteXmlAttrInt(node, "remoteLedCurrent", RemoteLedCurrent_mA);
    WriteXmlAttrInt(node, "wirelength", WireLength_m);
    WriteXmlAttrInt(node, "alarmPercentage", AlarmPercentage);
    pugi::xml_node devices = node.append_child("Devices");
    WriteXmlAttrInt(devices, "num", FPhisLoopDevices.size());
    for (const TLoopDevice* device : FPhisLoopDevices) {
        WriteXmlAttrInt(devices.append_child("device"), "idx", device->Idx());
    }
}
