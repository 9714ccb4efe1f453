/*
 * Implements a loop device's channel slots, its enabled state and its XML form. Input and output
 * channels sit in slot vectors sized at construction, which subclasses fill through the protected
 * setters; the base and the remote-LED output are optional and owned. The enabled state comes from
 * the programmable channels when there are any, and from the device's own flag otherwise, so
 * reading and setting it both start from ProgrammableChannels. Reading XML refreshes only the
 * parts that already exist and skips elements for parts this model has not fitted.
 */
#include "common/generic_model/loop_device.h"

#include "common/generic_model/logic_loop.h"
#include "common/generic_model/tavrin_panel.h"
#include "common/settings/qv_exception.h"
#include "common/xml/xml_attr_cursor.h"
#include "common/xml/xml_collection.h"

namespace {
template <class Channel>
Channel* ChannelAt(const std::vector<std::unique_ptr<Channel>>& channels, quint8 idx)
{
    // Past the slots and an unfilled slot both give nullptr, so callers must test the result.
    return idx < channels.size() ? channels[idx].get() : nullptr;
}

template <class Channel>
void PutChannel(std::vector<std::unique_ptr<Channel>>& channels, quint8 idx, std::unique_ptr<Channel> channel)
{
    // On a device with 4 slots, index 4 raises "Channel index out of range (4)"; the slot count
    // itself never changes.
    if (idx >= channels.size()) {
        throw QvException(QStringLiteral("Channel index out of range (%1)").arg(idx));
    }
    // A channel already in the slot is freed when it is replaced.
    channels[idx] = std::move(channel);
}

template <class Channel>
void WriteChannels(pugi::xml_node node, const char* container, const char* item, const std::vector<std::unique_ptr<Channel>>& channels)
{
    // A device with no slots of this kind writes no container element at all.
    if (!channels.empty()) {
        WriteXmlCollection(node, {.container = container, .item = item}, channels);
    }
}
} // namespace

TLoopDevice::TLoopDevice(const QString& name, TNamed* owner, int index, quint8 dFamilyType, quint8 dTypeCode, quint8 dSubTypeCode,
                         quint8 nZones, quint8 nInputChan, quint8 nOutputChan)
    : TElectronicDevice(name, owner, index, 0), FdeviceFamily(dFamilyType), FtypeCode(dTypeCode), FTypeVariant(dSubTypeCode),
      FInputChannels(nInputChan), FOutputChannels(nOutputChan), Fzones(nZones)
{
}

TLoopDevice::~TLoopDevice() = default;

void TLoopDevice::SetRawBaseType(quint8 type)
{
    if (FRawBase) {
        FRawBase->SetRawType(type);
    }
}

TInputChannel* TLoopDevice::GetInputChannel(quint8 idx) const
{
    return ChannelAt(FInputChannels, idx);
}

TOutputChannel* TLoopDevice::GetOutputChannel(quint8 idx) const
{
    return ChannelAt(FOutputChannels, idx);
}

void TLoopDevice::SetInputChannel(quint8 idx, std::unique_ptr<TInputChannel> channel)
{
    PutChannel(FInputChannels, idx, std::move(channel));
}

void TLoopDevice::SetOutputChannel(quint8 idx, std::unique_ptr<TOutputChannel> channel)
{
    PutChannel(FOutputChannels, idx, std::move(channel));
}

TLoopDevice::ProgrammableState TLoopDevice::ProgrammableChannels() const
{
    ProgrammableState state;
    // Only programmable channels count. allEnabled starts true and turns false at the first
    // disabled one, so programmable channels that are on and off give anyEnabled true and
    // allEnabled false.
    const auto count = [&state](bool programmable, bool channelEnabled) {
        if (programmable) {
            state.anyProgrammable = true;
            state.anyEnabled = state.anyEnabled || channelEnabled;
            state.allEnabled = state.allEnabled && channelEnabled;
        }
    };
    // Empty slots are passed over.
    for (const auto& input : FInputChannels) {
        if (input) {
            count(input->isProgrammable(), input->Enabled());
        }
    }
    for (const auto& output : FOutputChannels) {
        if (output) {
            count(output->IsProgrammable(), output->enabled());
        }
    }
    return state;
}

bool TLoopDevice::enabled() const
{
    const ProgrammableState state = ProgrammableChannels();
    // The device's own flag is used only when no channel is programmable; with programmable
    // channels it plays no part, even if it was read from XML.
    return state.anyProgrammable ? state.anyEnabled : Fenabled;
}

bool TLoopDevice::fullyEnabled() const
{
    const ProgrammableState state = ProgrammableChannels();
    return state.anyProgrammable ? state.allEnabled : Fenabled;
}

void TLoopDevice::SetEnabled(bool value)
{
    // Without programmable channels only the own flag changes. With them, the own flag is left as
    // it is, each programmable channel is set and non-programmable ones are left untouched.
    if (!ProgrammableChannels().anyProgrammable) {
        Fenabled = value;
        return;
    }
    for (const auto& input : FInputChannels) {
        if (input && input->isProgrammable()) {
            input->SetEnabled(value);
        }
    }
    for (const auto& output : FOutputChannels) {
        if (output && output->IsProgrammable()) {
            output->SetEnabled(value);
        }
    }
}

quint8 TLoopDevice::GetPhisicalLoopAbsIdx() const
{
    const auto* loop = ParentAs<TLogicLoop>();
    const auto* panel = loop ? loop->ParentAs<TTavrinPanel>() : nullptr;
    if (!panel) {
        throw QvException(QStringLiteral("Invalid class typecast"));
    }
    return panel->GetAbsolutePhisicalLoopOfRawDevice(this);
}

void TLoopDevice::FromXmlNode(const pugi::xml_node& node)
{
    const XmlAttrCursor attributes(node);
    TElectronicDevice::FromXmlNode(node);
    ReadXmlAttrByte(node, "typeCode", FtypeCode);
    // The base type is applied only when the attribute is read; a base type in the file for a
    // model without a base is dropped.
    if (quint8 baseType = 0; ReadXmlAttrByte(node, "baseType", baseType)) {
        SetRawBaseType(baseType);
    }
    ReadXmlAttrByte(node, "typeVariant", FTypeVariant);
    ReadXmlAttrBool(node, "intIsol", FintegratedIsolator);
    ReadXmlAttrBool(node, "enabled", Fenabled);
    ReadXmlAttrBool(node, "hasAled", FhasALed);
    ReadXmlAttrBool(node, "needsBase", FneedsABase);
    ReadXmlAttrBool(node, "ledBlnkg", FledBlinking);
    ReadXmlAttrInt(node, "numActPts", FnumActivationPoints);
    ReadXmlAttrMilli(node, "ldAc_mU", FloadingUnitsAc);
    ReadXmlAttrMilli(node, "ldDc_mU", FloadingUnitsDc);
    // Only the field is set here; the logical loop uses it to pick the slot when the device is
    // added.
    ReadXmlAttrWord(node, "addrOnLoop", FaddressOnLoop);
    ReadXmlCollection(node, "inChans", FInputChannels);
    ReadXmlCollection(node, "outChans", FOutputChannels);
    Fzones.FromXmlNode(node);
    // The base output, the base and the remote-LED output are read only into parts that exist. An
    // element for a part this model lacks is skipped, and a missing element leaves the part as
    // constructed.
    TOutputChannel* baseOutput = FRawBase ? FRawBase->Output() : nullptr;
    if (const pugi::xml_node child = node.child("baseOutput"); child && baseOutput) {
        baseOutput->FromXmlNode(child);
    }
    if (const pugi::xml_node child = node.child("theBase"); child && FRawBase) {
        FRawBase->FromXmlNode(child);
    }
    if (const pugi::xml_node child = node.child("remoteLedOutput"); child && FRemoteLedOutput) {
        FRemoteLedOutput->FromXmlNode(child);
    }
}

void TLoopDevice::ToXmlNode(pugi::xml_node node) const
{
    TElectronicDevice::ToXmlNode(node);
    WriteXmlAttrInt(node, "devFam", FdeviceFamily);
    WriteXmlAttrInt(node, "typeCode", FtypeCode);
    WriteXmlAttrInt(node, "typeVariant", FTypeVariant);
    // Without a base this writes 0.
    WriteXmlAttrInt(node, "baseType", RawBaseType());
    WriteXmlAttrInt(node, "addrOnLoop", FaddressOnLoop);
    WriteXmlAttrBool(node, "intIsol", FintegratedIsolator);
    WriteXmlAttrBool(node, "enabled", Fenabled);
    WriteXmlAttrBool(node, "hasAled", FhasALed);
    WriteXmlAttrBool(node, "needsBase", FneedsABase);
    WriteXmlAttrBool(node, "ledBlnkg", FledBlinking);
    WriteXmlAttrInt(node, "numActPts", FnumActivationPoints);
    WriteXmlAttrMilli(node, "ldAc_mU", FloadingUnitsAc);
    WriteXmlAttrMilli(node, "ldDc_mU", FloadingUnitsDc);
    // Zones are written only when the device has any, like the other optional parts.
    if (Fzones.Count() > 0) {
        Fzones.ToXmlNode(node);
    }
    WriteChannels(node, "inChans", "inCh", FInputChannels);
    WriteChannels(node, "outChans", "outCh", FOutputChannels);
    // The base's output goes in its own "baseOutput" element beside "theBase", not inside it.
    if (FRawBase && FRawBase->Output()) {
        FRawBase->Output()->ToXmlNode(node.append_child("baseOutput"));
    }
    if (FRawBase) {
        FRawBase->ToXmlNode(node.append_child("theBase"));
    }
    if (FRemoteLedOutput) {
        FRemoteLedOutput->ToXmlNode(node.append_child("remoteLedOutput"));
    }
}

int TLoopDeviceComparer::Compare(const TLoopDevice& left, const TLoopDevice& right)
{
    // The result is -1, 0 or 1 from the addresses alone: addresses 5 and 12 give -1, and two
    // devices at the same address compare equal.
    return left.addressOnLoop() < right.addressOnLoop() ? -1 : left.addressOnLoop() > right.addressOnLoop() ? 1 : 0;
}
