/*
 * Builds an output-driving loop device from its model layout: it fits and equips the base, fills
 * every output channel slot, and loads the sound capabilities (subtypes, tones, volume table). The
 * five per-event sounds are reached through one table of member pointers paired with XML tags, so
 * SetAtDefault, FromXmlNode and ToXmlNode treat them alike and in the same order. Only the
 * constructor sizes the volume table; reading a file overwrites its entries but never changes its
 * length.
 */
#include "panel_model/devices/qv_out_mod_device.h"

#include "common/settings/application_configuration.h"
#include "common/settings/core_services.h"
#include "common/xml/xml_attr.h"
#include "panel_model/catalogue/panel_cfg.h"
#include "panel_model/devices/qv_loop_device_outputs.h"
#include "panel_model/enumerations/enum_set_xml.h"

#include <string_view>

namespace {

// The Netherlands, where sounders default to the Dutch slow whoop.
constexpr std::int32_t kNetherlands = 528;

// Pairs a TSound member of the device with the XML element that holds it.
struct SoundElement {
    TSound TQVOutModDevice::*sound;
    const char* tag;
};

constexpr SoundElement kSoundElements[] = {
    {&TQVOutModDevice::SndAlarm, "sndAlm"},   {&TQVOutModDevice::SndPrealarm, "sndPralm"}, {&TQVOutModDevice::SndWarning, "sndWrn"},
    {&TQVOutModDevice::SndFault, "sndFlt"},   {&TQVOutModDevice::SndWalkTest, "sndWlktst"},
};

} // namespace

TQVOutModDevice::TQVOutModDevice(const SLoopDeviceModel& model, const QString& name, TNamed* owner, int index,
                                 const SLoopDeviceBuild& build)
    : TQVLoopDevice(model, name, owner, index, build)
{
    const SModelLayout& layout = model.layout;
    // SounderOnly fits a sounder base with a non-programmable base output.
    // CatalogueWithGatedOutput offers the catalogue's bases and adds a programmable base output
    // only when the panel type and version open the gate. Any other layout fits no base here.
    switch (layout.base) {
    case EModelBase::SounderOnly: {
        SetAvailableBases({ELoopDeviceBase_Type::btSOUNDER});
        TQVLoopDeviceBase& base = FitBase();
        base.SetOutput(CreateBaseOutput(base, false));
        break;
    }
    case EModelBase::CatalogueWithGatedOutput: {
        SetAvailableBases(build.catalogue.GetSetOfAvailableDeviceBases());
        TQVLoopDeviceBase& base = FitBase();
        if (SLoopDeviceModel::OutputGateOpen(build.panelType, build.panelVersion))
            base.SetOutput(CreateBaseOutput(base, true));
        break;
    }
    default:
        break;
    }
    // When the layout has a combined output and the gate is closed, every channel is built from
    // that one description. Otherwise channel i uses outputs[i], so outputs must hold an entry for
    // each channel.
    const bool combined = layout.combinedOutput && !SLoopDeviceModel::OutputGateOpen(build.panelType, build.panelVersion);
    for (int i = 0; i < MAX_OUT_CHANNELS(); ++i) {
        const SModelOutput& output = combined ? *layout.combinedOutput : layout.outputs[static_cast<std::size_t>(i)];
        SetOutputChannel(i, CreateModuleOutput(output, *this, i, build.panelType));
    }
    if (const SModelSound* sound = layout.sound) {
        const auto subtypes = SetOfMask<ELoopDeviceSub_Type>(sound->subtypes);
        SetAvailableSubtypes(subtypes);
        // The first subtype in values() order becomes current. An empty mask leaves the subtype as
        // it was.
        if (!subtypes.empty())
            SetSubtype(subtypes.values().front());
        FAvailableTones = SetOfMask<ESonavireTone_Type>(sound->tones);
        FVolumesTable_dB.assign(sound->volumes_dB.begin(), sound->volumes_dB.end());
        // The step count mirrors the table length here. A file can later set numVolumes to a
        // different value.
        FNumVolumes = static_cast<std::uint8_t>(FVolumesTable_dB.size());
    }
}

std::uint8_t TQVOutModDevice::GetVolume_dB(std::uint8_t idx) const
{
    // Checks both the stored count and the table bounds. Example: with 4 table entries and
    // numVolumes 4, idx 3 gives the fourth entry and idx 4 gives 0 from the bounds test. With
    // numVolumes read as 2, idx 2 still returns an entry and idx 3 returns 0.
    return idx > FNumVolumes || idx >= FVolumesTable_dB.size() ? 0 : FVolumesTable_dB[idx];
}

// Empty for a model with no sound layout, because only the constructor fills the table.
SByteSet TQVOutModDevice::VolumeValues_db_Set() const
{
    SByteSet values;
    for (const std::uint8_t dB : FVolumesTable_dB)
        values.insert(dB);
    return values;
}

bool TQVOutModDevice::isSounder() const
{
    for (int i = 0; i < MAX_OUT_CHANNELS(); ++i) {
        // Dereferences without a check; the constructor fills every channel slot.
        if (GetOutputChannel(i)->IsSounderOut)
            return true;
    }
    return false;
}

bool TQVOutModDevice::isBeacon() const
{
    for (int i = 0; i < MAX_OUT_CHANNELS(); ++i) {
        if (GetOutputChannel(i)->IsBeaconOut)
            return true;
    }
    return false;
}

SDeviceTonesSet_Type TQVOutModDevice::SonavireDeviceTones()
{
    return SetOfMask<ESonavireTone_Type>(kSonavireDeviceTones);
}

SDeviceTonesSet_Type TQVOutModDevice::AvBaseDeviceTones()
{
    return SetOfMask<ESonavireTone_Type>(kAvBaseDeviceTones);
}

void TQVOutModDevice::SetAtDefault()
{
    // Compares the configured numeric ISO 3166 country code.
    const ESonavireTone_Type tone = CoreServices().AppData().config.Iso3166CountryCode == kNetherlands
                                        ? ESonavireTone_Type::stDUTCH_SLOW_WHOOP
                                        : ESonavireTone_Type::st7HZ_FAST_SWEEP;
    // All five event sounds get the tone, including fault and walk test.
    for (const SoundElement& element : kSoundElements)
        (this->*element.sound).Tone = tone;
    // Only alarm, prealarm and warning change volume and blink; fault and walk test keep theirs.
    // Example: 4 volume steps give Volume 3, the last index. With no steps the volume is left
    // untouched.
    for (TSound* sound : {&SndAlarm, &SndPrealarm, &SndWarning}) {
        if (FNumVolumes > 0)
            sound->Volume = static_cast<std::uint8_t>(FNumVolumes - 1);
        // Reads the outputs' beacon flags, which the constructor already set.
        sound->Blink = isBeacon();
        sound->BlinkAtHighFreq = false;
    }
    SetBaseType(Model().layout.defaultBase);
    SetEnabled(true);
    SetLedBlinking(hasALed());
    // Only ever switches the beacon mode on. A model without the flag keeps whatever mode the
    // device already had.
    if (Model().layout.beaconBlinksDefault)
        FKezBeaconMode = true;
    for (int i = 0; i < MAX_OUT_CHANNELS(); ++i) {
        TQVOutChannel& output = *GetOutputChannel(i);
        output.SetAtDefault();
        // Set after each output's own SetAtDefault so that the reset cannot clear it.
        output.OptionsPanel().Alarm = true;
    }
    // Only turns panel settings on; it never clears them here.
    if (isSounder() && PanelSoundsByDefault())
        SetUsePanelSettings(true);
}

void TQVOutModDevice::FromXmlNode(const pugi::xml_node& node)
{
    TQVLoopDevice::FromXmlNode(node);
    ReadXmlAttrBool(node, "KezBcnMode", FKezBeaconMode);
    // Read separately from the table, so it can disagree with the table length; GetVolume_dB tests
    // both.
    ReadXmlAttrByte(node, "numVolumes", FNumVolumes);
    // Tones are replaced only when the element exists. A present but empty element clears them.
    if (const pugi::xml_node tones = node.child("availTones")) {
        FAvailableTones = {};
        AddXmlEnumValues(tones, nullptr, "value", FAvailableTones);
    }
    std::size_t step = 0;
    for (const pugi::xml_node volume : node.child("volTableDb").children()) {
        // Text and comment nodes are skipped, so only element children consume a table position.
        if (volume.type() != pugi::node_element)
            continue;
        if (step >= FVolumesTable_dB.size())
            break;
        ReadXmlAttrByte(volume, "value", FVolumesTable_dB[step++]);
    }
    for (const SoundElement& element : kSoundElements)
        SoundFromXmlNode(this->*element.sound, node.child(element.tag));
}

void TQVOutModDevice::ToXmlNode(pugi::xml_node node) const
{
    TQVLoopDevice::ToXmlNode(node);
    WriteXmlAttrBool(node, "KezBcnMode", FKezBeaconMode);
    WriteXmlAttrInt(node, "numVolumes", FNumVolumes);
    WriteXmlEnumList(node, {.container = "availTones", .item = "tone", .valueAttr = "value", .writeNum = true}, FAvailableTones);
    pugi::xml_node volumes = node.append_child("volTableDb");
    // "num" is written for the file's readers, but FromXmlNode counts the "vol" children instead
    // of reading it.
    WriteXmlAttrInt(volumes, "num", static_cast<qint64>(FVolumesTable_dB.size()));
    for (const std::uint8_t dB : FVolumesTable_dB)
        WriteXmlAttrInt(volumes.append_child("vol"), "value", dB);
    for (const SoundElement& element : kSoundElements)
        SoundToXmlNode(this->*element.sound, node.append_child(element.tag));
}
