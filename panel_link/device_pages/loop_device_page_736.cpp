/*
 * Converts a loop device's configuration to and from the second family's 256-byte device page.
 * Export fills an SLoopDevicePage736 with the common bytes first, then the parts of the device's
 * family, and seals it with the layout WithLayoutOf picks. Import reads the bytes with that same
 * layout choice and applies the common bytes before the family's. Each helper that reads the
 * device has a twin named Apply that writes the same page fields back. Some fields are exported
 * but not applied on import: the physical loop, type code, sub-id and verification counts.
 */
#include "common/settings/qv_exception.h"
#include "panel_link/device_pages/loop_device_family_parts.h"
#include "panel_link/device_pages/loop_device_fields.h"
#include "panel_link/device_pages/loop_device_page.h"
#include "panel_link/device_pages/loop_device_page_736.h"
#include "panel_link/device_pages/output_channel_fields.h"
#include "panel_link/page_codec/sealed_page.h"
#include "panel_model/devices/qv_detector_device.h"
#include "panel_model/devices/qv_in_out_device.h"
#include "panel_model/devices/qv_out_mod_device.h"
#include "panel_model/panel/qv_panel.h"

#include <algorithm>

namespace {
using enum ELoopDevice_Type;

// Size of the sealed page, and of the all-zero page exported for a null device.
constexpr int kDevicePageSize736 = 256;
constexpr EPageFamily kFamily = EPageFamily::Second;
// Detectors put the base output in block 0 and the remote LED in block 1. Sounder base modules put
// their base output in block 1, where ModuleOutputsOf may already have written output 1.
constexpr std::size_t kBaseOutputBlock = 0;
constexpr std::size_t kRemoteLedBlock = 1;
constexpr std::size_t kSounderBaseBlock = 1;

bool IsSounderBaseModule(ELoopDevice_Type type)
{
    return type == dtKEZ322 || type == dtKEZ326;
}

// The sounder and output models, whose point byte carries SetAsNacFire.
bool IsNacFireModel(ELoopDevice_Type type)
{
    // Matches by enum ordinal, so each range counts on the declaration order of ELoopDevice_Type.
    // Both ends are inclusive, so dtVRGE3nn and dtVRNO5k themselves match.
    const auto ordinal = static_cast<int>(type);
    const auto within = [ordinal](ELoopDevice_Type first, ELoopDevice_Type last) {
        return ordinal >= static_cast<int>(first) && ordinal <= static_cast<int>(last);
    };
    return type == dtKEW322 || type == dtHOQ322 || within(dtVRGE3nn, dtVRNO5k) || within(dtVRTG322, dtVRTG5k)
           || within(dtQV112FG, dtQV117UOD);
}

bool IsIoFamily(const TQVLoopDevice& device)
{
    // Input-only modules count as I/O here, so they get per-channel bits, input settings and the
    // active-on-disablement mask.
    return device.DeviceFamily() == ELoopDeviceFamily_Type::dfIO_MOD
           || device.DeviceFamily() == ELoopDeviceFamily_Type::dfINPUT_MOD;
}

bool HasProgrammableChannel(const TQVLoopDevice& device)
{
    // The cast gives null for devices that are not TQVInOutDevice, such as detectors, and those
    // report no programmable channel.
    const auto* module = dynamic_cast<const TQVInOutDevice*>(&device);
    return module && module->hasAtleastOneProgrammableChannel();
}

// Devices whose own flag is the page's bit 0: detectors, call points and modules without a
// programmable channel; the others have a bit per channel.
bool HasDeviceBits(const TQVLoopDevice& device)
{
    // Output modules always use per-channel bits, even with no programmable channel.
    if (device.DeviceFamily() == ELoopDeviceFamily_Type::dfOUTPUT_MOD)
        return false;
    // True for every family except I/O and input modules, and for those modules when no channel is
    // programmable.
    return !IsIoFamily(device) || !HasProgrammableChannel(device);
}

// Panels of variants 1 and 2 from main-controller firmware 1.12.0.0 know the base output's
// programmable and disabled bits.
bool PanelKnowsBaseOutputBits(const TQVLoopDevice& device)
{
    // Each failed check gives false: a panel that is not a TQVPanel, no main-controller firmware,
    // or another panel type.
    const auto* panel = dynamic_cast<const TQVPanel*>(device.GetPanel());
    const TQVMcuFirmware* firmware = panel ? panel->GetQVFirmware(EMcuId_Type::mfMAIN_CTRL) : nullptr;
    if (!firmware || panel->PanelType() != Epanel_Type::ptQV736)
        return false;
    try {
        const Epanel_Variant variant = panel->PanelVariant();
        if (variant != Epanel_Variant::pvQV736E && variant != Epanel_Variant::pvQV736G)
            return false;
    } catch (const QvException&) {
        return false; // a supply that names no variant
    }
    // compareTo >= 0 accepts the listed version and any later one.
    return firmware->Version().compareTo(QStringLiteral("1.12.0.0")) >= 0;
}

// Gives a zero-based loop index. With no panel, or an absolute index of 0, it gives 0 rather than
// wrapping below zero. For example, absolute loop 3 is stored as 2.
quint32 PhysicalLoopOf(const TQVLoopDevice& device)
{
    if (!device.GetPanel())
        return 0;
    const quint8 loop = device.GetPhisicalLoopAbsIdx();
    return loop > 0 ? loop - 1U : 0U;
}

// The programmable base output, and the block it fills; nothing for a device without one.
struct SBaseOutputSlot {
    TQVOutChannel* output = nullptr;
    std::size_t block = 0;
};

SBaseOutputSlot BaseOutputSlot(const TQVLoopDevice& device)
{
    TQVOutChannel* output = device.BaseOutput();
    // A base output counts only if the device needs a base, has a base output, and that output is
    // programmable.
    if (!device.needsAbase() || !output || !output->IsProgrammable())
        return {};
    if (device.DeviceFamily() == ELoopDeviceFamily_Type::dfDETECTOR)
        return {output, kBaseOutputBlock};
    // Devices needing a base that are neither detectors nor sounder base modules get no slot, so
    // their base output is not paged.
    if (IsSounderBaseModule(device.Model().type))
        return {output, kSounderBaseBlock};
    return {};
}

TQVOutChannel* ProgrammableRemoteLed(const TQVLoopDevice& device)
{
    TQVOutChannel* led = device.RemoteLedOutput();
    // A remote LED that exists but is not programmable is treated as absent, so its block is
    // neither written nor applied.
    return led && led->IsProgrammable() ? led : nullptr;
}

// A fresh block of an output's zones, trigger devices, masks and delay; the caller adds the bits
// that depend on the kind of output.
SOutputBlockPage736 BlockOf(const TQVOutChannel& output)
{
    // Starting from a default block means any kind-dependent bits the caller does not set stay
    // false.
    SOutputBlockPage736 block;
    OutputBlockOf(output, block);
    return block;
}

void ModuleOutputsOf(const TQVLoopDevice& device, SLoopDevicePage736& page)
{
    const ELoopDevice_Type type = device.Model().type;
    const bool io = IsIoFamily(device);
    // k runs over at most kOutputBlocks736 outputs and is both the channel's position and its
    // block index.
    ForEachOutput(device, kOutputBlocks736, [&](const TQVOutChannel& output, std::size_t k) {
        SOutputBlockPage736& block = page.outputs[k];
        block = BlockOf(output);
        // Other models always export this bit as false, whatever their SetAsNacFire holds.
        block.masks.nacFireOrBackupLine = IsNacFireModel(type) && output.SetAsNacFire;
        block.masks.activeOnDisablement = io && output.ActiveOnDisablement;
        // Module outputs export every flag; base outputs export only Monostable.
        block.flags = FlagsOf(output);
    });
}

void ApplyModuleOutputs(TQVLoopDevice& device, const SLoopDevicePage736& page)
{
    const ELoopDevice_Type type = device.Model().type;
    const bool io = IsIoFamily(device);
    ForEachOutput(device, kOutputBlocks736, [&](TQVOutChannel& output, std::size_t k) {
        const SOutputBlockPage736& block = page.outputs[k];
        ApplyOutputBlock(output, block);
        // On other models SetAsNacFire keeps its current value; the page bit is ignored.
        if (IsNacFireModel(type))
            output.SetAsNacFire = block.masks.nacFireOrBackupLine;
        if (io)
            output.ActiveOnDisablement = block.masks.activeOnDisablement;
        // The I/O modules other than the sounder/NAC module take only the monostable flag.
        if (!io || type == dtHOQ322)
            ApplyFlags(output, block.flags);
        else
            output.Monostable = block.flags.monostable;
    });
}

// A base output carries SetAsNacFire and Monostable; a remote LED the same but Monostable.
void BaseAndLedOutputsOf(const TQVLoopDevice& device, SLoopDevicePage736& page)
{
    if (const SBaseOutputSlot base = BaseOutputSlot(device); base.output) {
        SOutputBlockPage736& block = page.outputs[base.block];
        block = BlockOf(*base.output);
        block.masks.nacFireOrBackupLine = base.output->SetAsNacFire;
        block.flags.monostable = base.output->Monostable;
        // On other panels the programmable and disabled bits of this block stay false.
        if (PanelKnowsBaseOutputBits(device)) {
            // The programmable bit follows the fitted base being a sounder base, not the channel's
            // own IsProgrammable.
            page.outputsProgrammable[base.block] = device.BaseType() == ELoopDeviceBase_Type::btSOUNDER;
            page.outputsDisabled[base.block] = !base.output->enabled();
        }
    }
    // Only detectors carry a remote LED, so modules stop after their base output.
    if (device.DeviceFamily() != ELoopDeviceFamily_Type::dfDETECTOR)
        return;
    if (const TQVOutChannel* led = ProgrammableRemoteLed(device)) {
        SOutputBlockPage736& block = page.outputs[kRemoteLedBlock];
        // The LED's flags byte stays as BlockOf left it, with Monostable not set.
        block = BlockOf(*led);
        block.masks.nacFireOrBackupLine = led->SetAsNacFire;
    }
}

void ApplyBaseAndLedOutputs(TQVLoopDevice& device, const SLoopDevicePage736& page)
{
    if (const SBaseOutputSlot base = BaseOutputSlot(device); base.output) {
        const SOutputBlockPage736& block = page.outputs[base.block];
        // The enabled state is read back only on panels that write it, mirroring
        // BaseAndLedOutputsOf.
        if (PanelKnowsBaseOutputBits(device))
            base.output->SetEnabled(!page.outputsDisabled[base.block]);
        ApplyOutputBlock(*base.output, block);
        base.output->SetAsNacFire = block.masks.nacFireOrBackupLine;
        base.output->Monostable = block.flags.monostable;
    }
    // Kept in step with BaseAndLedOutputsOf, so a non-detector's block 1 is never read as an LED.
    if (device.DeviceFamily() != ELoopDeviceFamily_Type::dfDETECTOR)
        return;
    if (TQVOutChannel* led = ProgrammableRemoteLed(device)) {
        const SOutputBlockPage736& block = page.outputs[kRemoteLedBlock];
        ApplyOutputBlock(*led, block);
        led->SetAsNacFire = block.masks.nacFireOrBackupLine;
    }
}

void ChannelBitsOf(const TQVLoopDevice& device, SLoopDevicePage736& page)
{
    // Only bit 0 is used; the other input bits and all output bits stay false. For example, a
    // detector that is disabled exports programmable bit 0 set and disabled bit 0 set.
    if (HasDeviceBits(device)) {
        page.inputsProgrammable[0] = true;
        page.inputsDisabled[0] = !device.enabled();
        return;
    }
    // Programmable and disabled bits are filled per slot for each channel ForEachInput and
    // ForEachOutput visit.
    ForEachInput(device, kIoInputs736, [&](const TQVInputChannel& input, std::size_t i) {
        page.inputsProgrammable[i] = input.isProgrammable();
        page.inputsDisabled[i] = !input.Enabled();
    });
    ForEachOutput(device, kOutputBlocks736, [&](const TQVOutChannel& output, std::size_t i) {
        page.outputsProgrammable[i] = output.IsProgrammable();
        page.outputsDisabled[i] = !output.enabled();
    });
}

void ApplyChannelBits(TQVLoopDevice& device, const SLoopDevicePage736& page)
{
    // Only the disabled bit is read back; the programmable bits are never applied.
    if (HasDeviceBits(device)) {
        device.SetEnabled(!page.inputsDisabled[0]);
        return;
    }
    // Output modules skip the input bits and take only their output bits.
    if (IsIoFamily(device)) {
        ForEachInput(device, kIoInputs736,
                     [&](TQVInputChannel& input, std::size_t i) { input.SetEnabled(!page.inputsDisabled[i]); });
    }
    ForEachOutput(device, kOutputBlocks736,
                  [&](TQVOutChannel& output, std::size_t i) { output.SetEnabled(!page.outputsDisabled[i]); });
}

// The zones at the start of a module's page: the device's own where it has zones and no
// programmable channel, else each input's.
bool ModuleUsesDeviceZone(const TQVLoopDevice& device)
{
    // With zones and no programmable channel, the device zone occupies the first zone slot of
    // input 0.
    return device.numZones() > 0 && !HasProgrammableChannel(device);
}

void IoInputsOf(const TQVLoopDevice& device, SLoopDevicePage736& page)
{
    // inputZones[0].zones[0] is at the same page bytes the other families use for deviceZone.
    if (ModuleUsesDeviceZone(device))
        page.inputZones[0].zones[0] = device.DevZone();
    ForEachInput(device, kIoInputs736, [&](const TQVInputChannel& input, std::size_t slot) {
        // When the device zone is used, inputs write no zones, so input 0's first slot keeps the
        // device zone.
        if (!ModuleUsesDeviceZone(device)) {
            // Writes at most kIoInputZones736 zones per input. An input with 2 zones fills slots 0
            // and 1 and leaves 2 and 3 zero.
            for (int z = 0; z < std::min<int>(input.NumZones(), kIoInputZones736); ++z)
                page.inputZones[slot].zones[static_cast<std::size_t>(z)] = input.zones().Zone(z);
        }
        SIoInputPage736& settings = page.inputs[slot];
        settings.thresholdDay1 = input.GetThresholdDayElement(1);
        settings.thresholdDay0 = input.GetThresholdDayElement(0);
        // The verification counts are the device's and are copied into every input's settings.
        settings.alarmVerifications = device.NumVerificheAllarme();
        settings.warningVerifications = device.NumVerificheAvviso();
        settings.connection = ConnectionCodeOf(input, kFamily);
        // An input without processing exports all five processing bits as false.
        if (const TProcessing* processing = input.Processing()) {
            settings.restorableWarning = processing->RestorableWarning;
            settings.eventDrivenWarning = processing->EventDriven().Warning;
            settings.eventDrivenPrealarm = processing->EventDriven().Prealarm;
            settings.notUseZoneSettings = !processing->UseZoneSettings;
            settings.fast = processing->Fast;
        }
    });
}

// The verification counts are not read back.
void ApplyIoInputs(TQVLoopDevice& device, const SLoopDevicePage736& page)
{
    if (ModuleUsesDeviceZone(device))
        device.SetDevZone(static_cast<std::uint16_t>(page.inputZones[0].zones[0]));
    ForEachInput(device, kIoInputs736, [&](TQVInputChannel& input, std::size_t slot) {
        if (!ModuleUsesDeviceZone(device)) {
            for (int z = 0; z < std::min<int>(input.NumZones(), kIoInputZones736); ++z)
                input.zones().SetZone(z, static_cast<quint16>(page.inputZones[slot].zones[static_cast<std::size_t>(z)]));
        }
        const SIoInputPage736& settings = page.inputs[slot];
        // Without processing, the five bits are ignored for that input.
        if (TProcessing* processing = input.Processing()) {
            processing->Fast = settings.fast;
            processing->UseZoneSettings = !settings.notUseZoneSettings;
            processing->EventDriven().Prealarm = settings.eventDrivenPrealarm;
            processing->EventDriven().Warning = settings.eventDrivenWarning;
            processing->RestorableWarning = settings.restorableWarning;
        }
        // Threshold bytes are narrowed to 8 bits before being stored in the day elements 0 and 1.
        input.SetThresholdDayElement(0, static_cast<std::uint8_t>(settings.thresholdDay0));
        input.SetThresholdDayElement(1, static_cast<std::uint8_t>(settings.thresholdDay1));
        ApplyConnectionCode(input, settings.connection);
    });
}

void CommonOf(const TQVLoopDevice& device, SLoopDevicePage736& page)
{
    const ELoopDevice_Type type = device.Model().type;
    // Types without a sub-model byte for this family leave it 0.
    if (HasSubModelByte(type, kFamily))
        page.subModel = SubModelCodeOf(device);
    page.physicalLoop = PhysicalLoopOf(device);
    ChannelBitsOf(device, page);
    page.typeCode = device.RawTypeCode();
    page.ledBase = LedBaseOf(device);
    // Overrides bit 0 after LedBaseOf, so on KEZ322/KEZ326 output devices it reflects the beacon
    // mode rather than the LED.
    if (const auto* sounderBase = dynamic_cast<const TQVOutModDevice*>(&device); sounderBase && IsSounderBaseModule(type))
        page.ledBase.ledNotBlinking = !sounderBase->BeaconBlinks();
    page.subId = device.RawTypeVariant();
}

void ApplyCommon(TQVLoopDevice& device, const SLoopDevicePage736& page)
{
    // Channel bits come first, so device or channel enabled states are set before any
    // family-specific apply runs.
    ApplyChannelBits(device, page);
    ApplyLedBase(device, page.ledBase);
    // Runs after ApplyLedBase so the sounder base's beacon setting is taken from the same bit 0.
    if (auto* sounderBase = dynamic_cast<TQVOutModDevice*>(&device); sounderBase && IsSounderBaseModule(device.Model().type))
        sounderBase->SetBeaconBlinks(!page.ledBase.ledNotBlinking);
    if (HasSubModelByte(device.Model().type, kFamily))
        ApplySubModelCode(device, page.subModel);
}

void DeviceBytesOf(const TQVLoopDevice& device, SLoopDevicePage736& page)
{
    const ELoopDevice_Type type = device.Model().type;
    // Sound bytes win over module bytes when a type has both and the device is a TQVOutModDevice.
    if (const auto* sounder = dynamic_cast<const TQVOutModDevice*>(&device); sounder && HasSoundBytes(type, kFamily)) {
        const auto sounds = SoundBytesOf(*sounder, kFamily);
        // The sounds are copied from byte 0 onward; slots they do not reach stay zero.
        std::copy(sounds.begin(), sounds.end(), page.deviceBytes.begin());
    } else if (HasModuleBytes(type, kFamily)) {
        // Only the first two of the five device bytes are used for modules; bytes 2 to 4 stay
        // zero.
        page.deviceBytes[0] = ModuleByteOf(device);
        page.deviceBytes[1] = ModuleSecondByteOf(device, kFamily);
    }
}

void ApplyDeviceBytes(TQVLoopDevice& device, const SLoopDevicePage736& page)
{
    const ELoopDevice_Type type = device.Model().type;
    // Mirrors DeviceBytesOf's choice, so a page is read back with the same byte meaning it was
    // written with.
    if (auto* sounder = dynamic_cast<TQVOutModDevice*>(&device); sounder && HasSoundBytes(type, kFamily)) {
        ApplySoundBytes(*sounder, kFamily, page.deviceBytes);
    } else if (HasModuleBytes(type, kFamily)) {
        ApplyModuleByte(device, page.deviceBytes[0]);
        ApplyModuleSecondByte(device, kFamily, page.deviceBytes[1]);
    }
}
// Calls use(layout) with the page layout of the device family.
template <class Use>
auto WithLayoutOf(const TQVLoopDevice& device, Use use)
{
    // Every branch calls use with a different layout type, so use must return the same type for
    // each, which auto requires.
    switch (device.DeviceFamily()) {
    case ELoopDeviceFamily_Type::dfDETECTOR:
        return use(kDetectorPageLayout736);
    case ELoopDeviceFamily_Type::dfCALL_POINT:
        return use(kCallPointPageLayout736);
    case ELoopDeviceFamily_Type::dfOUTPUT_MOD:
        return use(kOutputModulePageLayout736);
    // Input-only modules and any unlisted family fall here and use the I/O module layout.
    default:
        return use(kIoModulePageLayout736);
    }
}
} // namespace

QByteArray ExportLoopDevicePageQv736(const TQVLoopDevice* device)
{
    // A missing device yields a page of zero bytes of the full size, not an empty array.
    if (!device)
        return QByteArray(kDevicePageSize736, '\0');
    SLoopDevicePage736 page;
    // Common fields go first; the family steps below fill only their own fields and output blocks.
    CommonOf(*device, page);
    switch (device->DeviceFamily()) {
    case ELoopDeviceFamily_Type::dfDETECTOR:
        BaseAndLedOutputsOf(*device, page);
        DetectorFieldsOf(dynamic_cast<const TQVDetectorDevice&>(*device), kFamily, page);
        break;
    case ELoopDeviceFamily_Type::dfCALL_POINT:
        // Only call points set deviceZone here. Detector fields are left to DetectorFieldsOf, and
        // I/O modules write the same bytes through inputZones.
        page.deviceZone = device->DevZone();
        break;
    case ELoopDeviceFamily_Type::dfOUTPUT_MOD:
        ModuleOutputsOf(*device, page);
        // Runs after ModuleOutputsOf, so a sounder base module's base output replaces output 1's
        // block.
        BaseAndLedOutputsOf(*device, page);
        DeviceBytesOf(*device, page);
        break;
    default:
        ModuleOutputsOf(*device, page);
        IoInputsOf(*device, page);
        DeviceBytesOf(*device, page);
        break;
    }
    return WithLayoutOf(*device, [&page](const auto& layout) { return SealedPage(layout, page, kDevicePageSize736); });
}

bool ImportLoopDevicePageQv736(TQVLoopDevice& device, QByteArrayView bytes)
{
    const auto page =
        WithLayoutOf(device, [bytes](const auto& layout) { return ReadSealedPage(layout, bytes, kDevicePageSize736); });
    // An unreadable page leaves the device unchanged and reports failure.
    if (!page)
        return false;
    ApplyCommon(device, *page);
    switch (device.DeviceFamily()) {
    case ELoopDeviceFamily_Type::dfDETECTOR: {
        // Detector fields are applied before the base and LED outputs. Their result, not true, is
        // what the import returns for detectors.
        const bool known = ApplyDetectorFields(dynamic_cast<TQVDetectorDevice&>(device), kFamily, *page);
        ApplyBaseAndLedOutputs(device, *page);
        return known;
    }
    case ELoopDeviceFamily_Type::dfCALL_POINT:
        device.SetDevZone(static_cast<std::uint16_t>(page->deviceZone));
        break;
    case ELoopDeviceFamily_Type::dfOUTPUT_MOD:
        // Same order as export: module outputs, then the base output into its block, then the
        // sound or module bytes.
        ApplyModuleOutputs(device, *page);
        ApplyBaseAndLedOutputs(device, *page);
        ApplyDeviceBytes(device, *page);
        break;
    default:
        // The module bytes first: a new mode or configuration reshapes the inputs, which then
        // take the page's own settings.
        ApplyDeviceBytes(device, *page);
        ApplyIoInputs(device, *page);
        ApplyModuleOutputs(device, *page);
        break;
    }
    return true;
}

QStringList DifferingLoopDeviceFieldsQv736(const TQVLoopDevice& device, QByteArrayView a, QByteArrayView b)
{
    // Compares two page images field by field using the device's family layout, and returns the
    // names of the fields that differ.
    return WithLayoutOf(device, [a, b](const auto& layout) { return DifferingFields(layout, a, b); });
}
