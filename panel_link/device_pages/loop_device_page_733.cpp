/*
 * Writes and reads the first family's 64-byte loop-device page. Export fills an SLoopDevicePage733
 * from the device, starting with the common tail and then the fields of the kind KindOf picks, and
 * seals it with that kind's layout. Import picks the kind the same way, but with reading set, so a
 * JUK372 is also read as an I/O module. It reads and checks the bytes through that layout, applies
 * the tail, then the kind's fields. WithLayoutOf pairs each kind with one layout, so the writer,
 * the reader and DifferingLoopDeviceFieldsQv733 all agree.
 */
#include "panel_link/device_pages/loop_device_family_parts.h"
#include "panel_link/device_pages/loop_device_fields.h"
#include "panel_link/device_pages/loop_device_page.h"
#include "panel_link/device_pages/loop_device_page_733.h"
#include "panel_link/device_pages/output_channel_fields.h"
#include "panel_link/page_codec/sealed_page.h"
#include "panel_model/devices/qv_detector_device.h"
#include "panel_model/devices/qv_out_mod_device.h"

#include <algorithm>

namespace {
using enum ELoopDevice_Type;

// Every page is sealed and read at this size; the header's static_assert keeps all five layouts
// within the first 63 bytes.
constexpr int kDevicePageSize733 = 64;
constexpr EPageFamily kFamily = EPageFamily::First;

// TailOnly covers every device whose page carries only bytes 60 to 62, and it is also the fallback
// layout.
enum class EPageKind733 : quint8 { Detector, CallPoint, SingleInput, OutputModule, IoModule, TailOnly };

// The I/O modules whose inputs and outputs the page carries; the reader also takes them from a
// JUK372's page.
bool IsIoModuleWritten(ELoopDevice_Type type)
{
    // These models get the I/O layout on both writing and reading; dtJUK372 is missing here and is
    // added only by KindOf when reading.
    constexpr ELoopDevice_Type kWritten[] = {dtROF322, dtZOF322, dtHAX322, dtNXB322, dtVKH322,
                                             dtJEV372, dtHOQ322, dtWUZ322, dtPAX322, dtJAX372};
    return std::find(std::begin(kWritten), std::end(kWritten), type) != std::end(kWritten);
}

// These families keep one disabled bit per input and output channel; every other device keeps a
// single bit for itself in inputsDisabled[0].
bool IsIoFamily(const TQVLoopDevice& device)
{
    return device.DeviceFamily() == ELoopDeviceFamily_Type::dfIO_MOD
           || device.DeviceFamily() == ELoopDeviceFamily_Type::dfINPUT_MOD;
}

// The device family is checked first, so a detector, call point or output module never reaches the
// model checks. For example, a JUK372 is written TailOnly but read with the I/O layout, because
// reading is true.
EPageKind733 KindOf(const TQVLoopDevice& device, bool reading)
{
    const ELoopDevice_Type type = device.Model().type;
    switch (device.DeviceFamily()) {
    case ELoopDeviceFamily_Type::dfDETECTOR:
        return EPageKind733::Detector;
    case ELoopDeviceFamily_Type::dfCALL_POINT:
        return EPageKind733::CallPoint;
    case ELoopDeviceFamily_Type::dfOUTPUT_MOD:
        return EPageKind733::OutputModule;
    default:
        break;
    }
    if (type == dtTOF322)
        return EPageKind733::SingleInput;
    if (IsIoModuleWritten(type) || (reading && type == dtJUK372))
        return EPageKind733::IoModule;
    return EPageKind733::TailOnly;
}

// Calls use(layout) with the page layout of the kind.
template <class Use>
auto WithLayoutOf(EPageKind733 kind, Use use)
{
    // Every branch returns what use returns for its own layout, so use must give the same type for
    // all six. TailOnly, and any value not listed, falls through to the tail layout.
    switch (kind) {
    case EPageKind733::Detector:
        return use(kDetectorPageLayout733);
    case EPageKind733::CallPoint:
        return use(kCallPointPageLayout733);
    case EPageKind733::SingleInput:
        return use(kSingleInputPageLayout733);
    case EPageKind733::OutputModule:
        return use(kOutputModulePageLayout733);
    case EPageKind733::IoModule:
        return use(kIoModulePageLayout733);
    case EPageKind733::TailOnly:
        break;
    }
    return use(kLoopDeviceTail733);
}

template <class Layout>
QByteArray Sealed(const Layout& layout, const SLoopDevicePage733& page)
{
    return SealedPage(layout, page, kDevicePageSize733);
}

template <class Layout>
std::optional<SLoopDevicePage733> ReadPage(const Layout& layout, QByteArrayView bytes)
{
    return ReadSealedPage(layout, bytes, kDevicePageSize733);
}

// Prealarm wins: at most one of the two event-driven bits is set.
bool WarningBit(const TProcessing& processing)
{
    // Example: Warning and Prealarm both set writes only the prealarm bit. Reading that page back
    // then clears Warning on the device.
    return processing.EventDriven().Warning && !processing.EventDriven().Prealarm;
}

// An empty zone list writes zone 0.
quint32 FirstZone(const TZoneList& zones)
{
    return zones.Count() > 0 ? zones.Zone(0) : 0;
}

// An empty list ignores the page's zone, so the device stays without one.
void SetFirstZone(TZoneList& zones, quint32 zone)
{
    if (zones.Count() > 0)
        zones.SetZone(0, static_cast<quint16>(zone));
}

// The page stores disabled bits, so each is the inverse of the channel's or device's enabled
// state. typeCode is written here, but ApplyTail never reads it back.
void TailOf(const TQVLoopDevice& device, SLoopDevicePage733& page)
{
    if (IsIoFamily(device)) {
        ForEachInput(device, kIoInputs733,
                     [&](const TQVInputChannel& input, std::size_t i) { page.inputsDisabled[i] = !input.Enabled(); });
        ForEachOutput(device, kIoOutputs733,
                      [&](const TQVOutChannel& output, std::size_t i) { page.outputsDisabled[i] = !output.enabled(); });
    } else {
        // Only the first bit is set; the other input and output bits stay at their default false.
        page.inputsDisabled[0] = !device.enabled();
    }
    page.typeCode = device.RawTypeCode();
    page.ledBase = LedBaseOf(device);
}

void ApplyTail(TQVLoopDevice& device, const SLoopDevicePage733& page)
{
    if (IsIoFamily(device)) {
        ForEachInput(device, kIoInputs733,
                     [&](TQVInputChannel& input, std::size_t i) { input.SetEnabled(!page.inputsDisabled[i]); });
        ForEachOutput(device, kIoOutputs733,
                      [&](TQVOutChannel& output, std::size_t i) { output.SetEnabled(!page.outputsDisabled[i]); });
    } else {
        device.SetEnabled(!page.inputsDisabled[0]);
    }
    ApplyLedBase(device, page.ledBase);
}

// Without input channel 0, the zone, thresholds and connection stay 0 and the processing bits stay
// clear. The verification counts are still written. In the layout, thresholdDay1 sits at byte 28,
// before thresholdDay0 at 29.
void SingleInputPageOf(const TQVLoopDevice& device, SLoopDevicePage733& page)
{
    if (const TQVInputChannel* input = device.GetInputChannel(0)) {
        page.deviceZone = FirstZone(input->zones());
        page.thresholdDay0 = input->GetThresholdDayElement(0);
        page.thresholdDay1 = input->GetThresholdDayElement(1);
        page.connection = ConnectionCodeOf(*input, kFamily);
        if (const TProcessing* processing = input->Processing())
            page.singleInputProcessing = {WarningBit(*processing), processing->EventDriven().Prealarm,
                                          !processing->UseZoneSettings};
    }
    page.alarmVerifications = device.NumVerificheAllarme();
    page.warningVerifications = device.NumVerificheAvviso();
}

void ApplySingleInputPage(TQVLoopDevice& device, const SLoopDevicePage733& page)
{
    // The verification counts are applied even when the device has no input channel 0, and each is
    // narrowed to 8 bits.
    device.SetNumVerificheAllarme(static_cast<std::uint8_t>(page.alarmVerifications));
    device.SetNumVerificheAvviso(static_cast<std::uint8_t>(page.warningVerifications));
    TQVInputChannel* input = device.GetInputChannel(0);
    if (!input)
        return;
    SetFirstZone(input->zones(), page.deviceZone);
    if (TProcessing* processing = input->Processing()) {
        processing->UseZoneSettings = !page.singleInputProcessing.notUseZoneSettings;
        processing->EventDriven().Prealarm = page.singleInputProcessing.eventDrivenPrealarm;
        processing->EventDriven().Warning = page.singleInputProcessing.eventDrivenWarning;
    }
    input->SetThresholdDayElement(0, static_cast<std::uint8_t>(page.thresholdDay0));
    input->SetThresholdDayElement(1, static_cast<std::uint8_t>(page.thresholdDay1));
    ApplyConnectionCode(*input, page.connection);
}

// Sound bytes need both a TQVOutModDevice and a model that has them on this family. The sub-model
// byte depends only on the model.
void OutputModulePageOf(const TQVLoopDevice& device, SLoopDevicePage733& page)
{
    if (const TQVOutChannel* output = device.GetOutputChannel(0))
        OutputBlockOf(*output, page);
    const auto* sounder = dynamic_cast<const TQVOutModDevice*>(&device);
    if (sounder && HasSoundBytes(device.Model().type, kFamily))
        page.sounds = SoundBytesOf(*sounder, kFamily);
    if (HasSubModelByte(device.Model().type, kFamily))
        page.subModel = SubModelCodeOf(device);
}

void ApplyOutputModulePage(TQVLoopDevice& device, const SLoopDevicePage733& page)
{
    if (TQVOutChannel* output = device.GetOutputChannel(0))
        ApplyOutputBlock(*output, page);
    auto* sounder = dynamic_cast<TQVOutModDevice*>(&device);
    if (sounder && HasSoundBytes(device.Model().type, kFamily))
        ApplySoundBytes(*sounder, kFamily, page.sounds);
    if (HasSubModelByte(device.Model().type, kFamily))
        ApplySubModelCode(device, page.subModel);
}

// Only the first kIoInputs733 inputs and kIoOutputs733 outputs are visited. An output's first two
// zones go into one 24-bit word: 9 bits of first zone above 15 bits of second. Its linked delay
// goes to the page-level linkedDelays array, not into the block.
void IoModulePageOf(const TQVLoopDevice& device, SLoopDevicePage733& page)
{
    ForEachInput(device, kIoInputs733, [&](const TQVInputChannel& input, std::size_t i) {
        SIoInputWordPage& word = page.inputs[i];
        word.firstZone = FirstZone(input.zones());
        word.connection = ConnectionCodeOf(input, kFamily);
        if (const TProcessing* processing = input.Processing()) {
            word.notUseZoneSettings = !processing->UseZoneSettings;
            word.eventDrivenPrealarm = processing->EventDriven().Prealarm;
            word.eventDrivenWarning = WarningBit(*processing);
        }
    });
    ForEachOutput(device, kIoOutputs733, [&](const TQVOutChannel& output, std::size_t i) {
        SIoOutputBlockPage733& block = page.outputs[i];
        // A zone past the two that the block carries is not written.
        std::array<quint32, 2> zones{};
        ZonesOf(output, zones);
        block.firstZone = zones[0];
        block.secondZone = zones[1];
        TriggersOf(output, block.triggers);
        block.masks = MasksOf(output);
        page.linkedDelays[i] = static_cast<quint32>(output.LinkedDelay);
    });
    // Models without module bytes leave both bytes at 0.
    if (HasModuleBytes(device.Model().type, kFamily))
        page.moduleBytes = {ModuleByteOf(device), ModuleSecondByteOf(device, kFamily)};
}

void ApplyIoModulePage(TQVLoopDevice& device, const SLoopDevicePage733& page)
{
    // The module byte first: a new mode or configuration reshapes the inputs, which then take
    // the page's own settings.
    if (HasModuleBytes(device.Model().type, kFamily)) {
        ApplyModuleByte(device, page.moduleBytes[0]);
        ApplyModuleSecondByte(device, kFamily, page.moduleBytes[1]);
    }
    ForEachInput(device, kIoInputs733, [&](TQVInputChannel& input, std::size_t i) {
        const SIoInputWordPage& word = page.inputs[i];
        SetFirstZone(input.zones(), word.firstZone);
        ApplyConnectionCode(input, word.connection);
        if (TProcessing* processing = input.Processing()) {
            processing->UseZoneSettings = !word.notUseZoneSettings;
            processing->EventDriven().Prealarm = word.eventDrivenPrealarm;
            processing->EventDriven().Warning = word.eventDrivenWarning;
        }
    });
    ForEachOutput(device, kIoOutputs733, [&](TQVOutChannel& output, std::size_t i) {
        const SIoOutputBlockPage733& block = page.outputs[i];
        const std::array<quint32, 2> zones{block.firstZone, block.secondZone};
        ApplyZones(output, zones);
        ApplyTriggers(output, block.triggers);
        ApplyMasks(output, block.masks);
        // The byte read back is cast to the signed LinkedDelay field.
        output.LinkedDelay = static_cast<qint32>(page.linkedDelays[i]);
    });
}
} // namespace

QByteArray ExportLoopDevicePageQv733(const TQVLoopDevice* device)
{
    SLoopDevicePage733 page;
    // A missing device writes only the tail, with the empty-slot bit set and no type code or LED
    // byte.
    if (!device) {
        page.emptySlot = true;
        return Sealed(kLoopDeviceTail733, page);
    }
    TailOf(*device, page);
    const EPageKind733 kind = KindOf(*device, false);
    switch (kind) {
    case EPageKind733::Detector:
        // The reference dynamic_cast throws std::bad_cast if a detector-family device is not a
        // TQVDetectorDevice.
        DetectorFieldsOf(dynamic_cast<const TQVDetectorDevice&>(*device), kFamily, page);
        break;
    case EPageKind733::CallPoint:
        page.deviceZone = device->DevZone();
        break;
    case EPageKind733::SingleInput:
        SingleInputPageOf(*device, page);
        break;
    case EPageKind733::OutputModule:
        OutputModulePageOf(*device, page);
        break;
    case EPageKind733::IoModule:
        IoModulePageOf(*device, page);
        break;
    case EPageKind733::TailOnly:
        break;
    }
    // Fields that belong to other kinds stay at their defaults in page, and this kind's layout
    // never writes them.
    return WithLayoutOf(kind, [&page](const auto& layout) { return Sealed(layout, page); });
}

bool ImportLoopDevicePageQv733(TQVLoopDevice& device, QByteArrayView bytes)
{
    // The kind comes from the device, not the page, so a page written for another kind is read
    // with this device's layout.
    const EPageKind733 kind = KindOf(device, true);
    const auto page = WithLayoutOf(kind, [bytes](const auto& layout) { return ReadPage(layout, bytes); });
    // A page that fails the size or sum check returns false before anything on the device changes.
    if (!page)
        return false;
    // The tail goes first, so enabled flags and LED/base are set even when a detector's
    // sensitivity later makes the result false.
    ApplyTail(device, *page);
    switch (kind) {
    case EPageKind733::Detector:
        // Detectors return ApplyDetectorFields' result; every other kind returns true once its
        // fields are applied.
        return ApplyDetectorFields(dynamic_cast<TQVDetectorDevice&>(device), kFamily, *page);
    case EPageKind733::CallPoint:
        device.SetDevZone(static_cast<std::uint16_t>(page->deviceZone));
        break;
    case EPageKind733::SingleInput:
        ApplySingleInputPage(device, *page);
        break;
    case EPageKind733::OutputModule:
        ApplyOutputModulePage(device, *page);
        break;
    case EPageKind733::IoModule:
        ApplyIoModulePage(device, *page);
        break;
    case EPageKind733::TailOnly:
        break;
    }
    return true;
}

QStringList DifferingLoopDeviceFieldsQv733(const TQVLoopDevice& device, QByteArrayView a, QByteArrayView b)
{
    // This uses the reading layout, so a JUK372's pages are compared field by field as an I/O
    // module's.
    return WithLayoutOf(KindOf(device, true), [a, b](const auto& layout) { return DifferingFields(layout, a, b); });
}
