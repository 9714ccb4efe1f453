/*
 * Converts detector and module settings between the loop device model and the packed bytes of the
 * device pages, for both page families. Most functions come in pairs: one builds page values from
 * a device, and the other writes them back. Each pair reads the same table in the anonymous
 * namespace (algorithm, sensitivity, sub-model and function mode codes, base bits), so a value the
 * table holds reads back as written. HasSoundBytes, HasSubModelByte and HasModuleBytes tell which
 * bytes a model has. Apply functions whose setters reshape channels call them only on a change.
 */
#include "panel_link/device_pages/loop_device_fields.h"

#include "common/settings/qv_exception.h"
#include "panel_link/page_codec/sounder_tone_code.h"
#include "panel_model/channels/qv_co_input_channel.h"
#include "panel_model/channels/qv_heat_input_channel.h"
#include "panel_model/channels/qv_smoke_input_channel.h"
#include "panel_model/devices/qv_detector_device.h"
#include "panel_model/devices/qv_io_nxb322.h"
#include "panel_model/devices/qv_io_vkh322.h"
#include "panel_model/devices/qv_out_mod_device.h"

#include <algorithm>

namespace {
using enum ELoopDevice_Type;
using enum EInputAlgorithm_Type;
using enum EInputSensitivity_Type;
using enum EInputConnection_Type;
using enum ELoopDeviceSub_Type;

bool IsOneOf(ELoopDevice_Type type, std::initializer_list<ELoopDevice_Type> types)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

ELoopDevice_Type TypeOf(const TQVLoopDevice& device)
{
    return device.Model().type;
}

// The base bits of the LED and base byte, from bit 1 on.
constexpr std::array kBaseBits{ELoopDeviceBase_Type::btNORMAL, ELoopDeviceBase_Type::btISOLATOR,
                               ELoopDeviceBase_Type::btSOUNDER, ELoopDeviceBase_Type::btRELAY,
                               ELoopDeviceBase_Type::btADDRESSABLE};

// The pointers follow kBaseBits' order, so index i pairs a base type with its bit. They point into
// the byte passed in, which must outlive the array.
std::array<bool*, kBaseBits.size()> BaseBitsOf(SLedBaseBytePage& byte)
{
    return {&byte.baseNormal, &byte.baseIsolator, &byte.baseSounder, &byte.baseRelay, &byte.baseAddressable};
}

// An algorithm and its code in the algorithm byte of a channel kind.
struct SAlgorithmCode {
    EInputAlgorithm_Type algorithm;
    quint8 code;
    // An entry flagged here is neither written nor read for the first family: there the universal
    // smoke algorithm writes 0, and code 11 reads as disabled.
    bool secondFamilyOnly = false;
};

// Smoke and CO share the default and enhanced algorithms but with different codes, so the channel
// kind picks the table.
constexpr SAlgorithmCode kSmokeAlgorithms[] = {
    {atDEFAULT, 6}, {atENHANCED, 8}, {atUNIVERSAL, 11, true}, {atHIGH_IMMUNITY, 13, true}};
constexpr SAlgorithmCode kHeatAlgorithms[] = {{atA1R, 1}, {atA2S, 2}, {atCR, 3}};
constexpr SAlgorithmCode kCoAlgorithms[] = {{atDEFAULT, 10}, {atENHANCED, 12}};

std::span<const SAlgorithmCode> AlgorithmCodes(EInputChannel_Type kind)
{
    switch (kind) {
    case EInputChannel_Type::ictSMOKE:
        return kSmokeAlgorithms;
    case EInputChannel_Type::ictHEAT:
        return kHeatAlgorithms;
    case EInputChannel_Type::ictCARBON_MONOXIDE:
        return kCoAlgorithms;
    default:
        return {};
    }
}

// No table holds code 0, so the 0 returned for an algorithm without a code reads back as disabled.
quint32 AlgorithmCode(EInputChannel_Type kind, EPageFamily family, EInputAlgorithm_Type algorithm)
{
    for (const SAlgorithmCode& entry : AlgorithmCodes(kind)) {
        if (entry.algorithm == algorithm && (!entry.secondFamilyOnly || family == EPageFamily::Second))
            return entry.code;
    }
    return 0;
}

// Any code that names no algorithm of the kind reads as disabled.
EInputAlgorithm_Type AlgorithmOfCode(EInputChannel_Type kind, EPageFamily family, quint32 code)
{
    for (const SAlgorithmCode& entry : AlgorithmCodes(kind)) {
        if (entry.code == code && (!entry.secondFamilyOnly || family == EPageFamily::Second))
            return entry.algorithm;
    }
    return atDISABLED;
}

// Which algorithm byte (A0 to A2) a channel kind of the model takes.
int AlgorithmSlot(ELoopDevice_Type type, EPageFamily family, EInputChannel_Type kind)
{
    // For example, dt326KW on the second family puts smoke in A1, CO in A2 and heat in A0, and
    // dt326KM puts heat in A1. Models in neither list put every kind in A0.
    const bool second = family == EPageFamily::Second;
    const bool heatAtA1 = second ? IsOneOf(type, {dt326KM, dt326M, dt326WM, dtQV122KM, dtQV122M, dt372KM, dt372M})
                                 : IsOneOf(type, {dt326KM, dt326WM});
    const bool smokeAndCoAtA1A2 = second ? IsOneOf(type, {dt326KW, dtQV122KW, dt372KW}) : type == dt326KW;
    if (kind == EInputChannel_Type::ictHEAT && heatAtA1)
        return 1;
    if (smokeAndCoAtA1A2 && kind == EInputChannel_Type::ictSMOKE)
        return 1;
    if (smokeAndCoAtA1A2 && kind == EInputChannel_Type::ictCARBON_MONOXIDE)
        return 2;
    return 0;
}

template <class Visit>
void ForEachAnalogChannel(const TQVDetectorDevice& detector, Visit visit)
{
    // Walks every input slot and skips the empty ones.
    for (int i = 0; i < detector.MAX_INP_CHANNELS(); ++i) {
        if (TQVInputChannel* channel = detector.GetInputChannel(i))
            visit(*channel);
    }
}

// Sensitivity codes: the threshold entry that carries them and the value of each sensitivity.
struct SSensitivityCode {
    EInputSensitivity_Type sensitivity;
    quint8 value;
};
constexpr SSensitivityCode kSmokeSensitivities[] = {{isLOW, 145}, {isNORMAL, 112}, {isHIGH, 80}};
// Reading takes the first matching value, so both 109 and 35 read as Korvexal. In this code only
// ApplyThresholds reads these tables, while export writes the raw threshold tables.
constexpr SSensitivityCode kSmokeSensitivities736[] = {{isLOW, 145}, {isNORMAL, 112}, {isHIGH, 80}, {isKORVEXAL, 109},
                                                       {isKORVEXAL, 35}};
constexpr SSensitivityCode kCoSensitivities733[] = {{isLOW, 140}, {isNORMAL, 65}, {isHIGH, 45}};
constexpr SSensitivityCode kCoSensitivities736[] = {{isLOW, 200}, {isNORMAL, 93}, {isHIGH, 65}, {isKORVEXAL, 85}};

std::optional<EInputSensitivity_Type> SensitivityOf(std::span<const SSensitivityCode> codes, quint32 value)
{
    for (const SSensitivityCode& code : codes) {
        if (code.value == value)
            return code.sensitivity;
    }
    // Gives nullopt for a byte no entry holds.
    return std::nullopt;
}

// Day then night sensitivity from the entry's day and night bytes; false for an unknown byte.
bool ApplySensitivities(TQVInputChannel& channel, std::span<const SSensitivityCode> codes, quint32 day, quint32 night)
{
    // Each half is set on its own: a known day byte with an unknown night byte still sets the day,
    // but the result is false.
    const auto daySensitivity = SensitivityOf(codes, day);
    const auto nightSensitivity = SensitivityOf(codes, night);
    if (daySensitivity)
        channel.SetSensitivityDay(*daySensitivity);
    if (nightSensitivity)
        channel.SetSensitivityNight(*nightSensitivity);
    return daySensitivity && nightSensitivity;
}

template <std::size_t N>
void TableOf(const TQVInputChannel* channel, std::array<quint32, N>& bytes)
{
    // The N bytes hold N/2 day and night pairs, day at the even and night at the odd index: with N
    // = 4, element 1 goes to bytes 2 and 3. A null channel leaves the bytes at 0.
    for (std::size_t i = 0; channel && i < N / 2; ++i) {
        bytes[2 * i] = channel->GetThresholdDayElement(static_cast<int>(i));
        bytes[2 * i + 1] = channel->GetThresholdNightElement(static_cast<int>(i));
    }
}

template <std::size_t N>
void ApplyTable(TQVInputChannel* channel, const std::array<quint32, N>& bytes)
{
    // Bytes are narrowed to 8 bits, and a null channel changes nothing.
    for (std::size_t i = 0; channel && i < N / 2; ++i) {
        channel->SetThresholdDayElement(static_cast<int>(i), static_cast<std::uint8_t>(bytes[2 * i]));
        channel->SetThresholdNightElement(static_cast<int>(i), static_cast<std::uint8_t>(bytes[2 * i + 1]));
    }
}

// Sounders whose sound byte packs the tone code in bits 0-4 and the volume in bit 5; in bits
// 0-3 with the volume in bits 4-5; the sounder-beacons: bits 0-3, the volume in bit 4 and the
// blink intensity's high bit in bit 5.
enum class ESoundPacking : quint8 { None, ToneAndVolumeBit, ToneAndVolume, ToneVolumeIntensity };

ESoundPacking SoundPackingOf(ELoopDevice_Type type, EPageFamily family)
{
    // The first family packs sound only for these two models.
    if (family == EPageFamily::First) {
        if (type == dtVRGE3nn)
            return ESoundPacking::ToneAndVolumeBit;
        return type == dtVRNO3nn ? ESoundPacking::ToneAndVolume : ESoundPacking::None;
    }
    if (IsOneOf(type, {dtVRGE3nn, dtVRNO3nn, dtVRTG322, dtVRTG397, dtQV112Fn, dtQV112UEn}))
        return ESoundPacking::ToneAndVolumeBit;
    if (IsOneOf(type, {dtVRGT5k, dtVRNO5k, dtVRTG5k, dtQV112FG, dtQV112UEG}))
        return ESoundPacking::ToneAndVolume;
    if (IsOneOf(type, {dtQV112UOG, dtQV116UOG, dtQV112UOn, dtQV117UOD}))
        return ESoundPacking::ToneVolumeIntensity;
    return ESoundPacking::None;
}

template <class Device>
auto SoundsOf(Device& device)
{
    // The order is alarm, prealarm, fault, warning, walk test, so index i is sound byte i of the
    // page.
    return std::array{&device.SndAlarm, &device.SndPrealarm, &device.SndFault, &device.SndWarning, &device.SndWalkTest};
}

// The sub-models of a sounder family by their code.
struct SSubModelCodes {
    ELoopDevice_Type type;
    std::array<ELoopDeviceSub_Type, 3> byCode;
};
// A code is its index in byCode; dstNONE marks a code the model has no sub-model for.
constexpr SSubModelCodes kSubModelCodes[] = {
    {dtVRGE3nn, {dstVRGE322D, dstVRGE322Y, dstVRGE372}},
    {dtVRNO3nn, {dstVRNO322D, dstVRNO322Y, dstVRNO372}},
    {dtVRTG322, {dstVRTG322D, dstVRTG322Y, dstNONE}},
    {dtQV112Fn, {dst112FD, dst112FY, dst117FD}},
    {dtQV112UEn, {dst112UED, dst112UEY, dst117UED}},
    {dtQV112UOn, {dst112UOD, dst112UOY, dstNONE}},
};

const SSubModelCodes* SubModelCodesOf(ELoopDevice_Type type)
{
    for (const SSubModelCodes& codes : kSubModelCodes) {
        if (codes.type == type)
            return &codes;
    }
    return nullptr;
}

// The door module's input function modes by their code.
constexpr std::array kFunctionModes{EInputFunctionMode_Type::ifmNORMAL, EInputFunctionMode_Type::ifmDOOR_ACTIVATION,
                                    EInputFunctionMode_Type::ifmDOOR_MONITORING};

// The dual detector's reset period goes as (period / 5 - 1) in two bits: 5 to 20 s. A period
// outside is held to the nearest end rather than let it run into the neighbouring bits.
constexpr int kResetPeriodStep_s = 5;
constexpr int kMaxResetPeriodCode = 3;

quint32 ResetPeriodCode(std::uint8_t period_s)
{
    // Uses integer division: 12 s gives 12/5 - 1 = 1, which reads back as 10 s. 30 s gives 5, held
    // to 3 (20 s), and 3 s gives -1, held to 0 (5 s).
    return static_cast<quint32>(std::clamp(period_s / kResetPeriodStep_s - 1, 0, kMaxResetPeriodCode));
}
} // namespace

SLedBaseBytePage LedBaseOf(const TQVLoopDevice& device)
{
    SLedBaseBytePage byte;
    // A device without an LED reports not blinking.
    byte.ledNotBlinking = !device.hasALed() || !device.LedBlinking();
    const auto bits = BaseBitsOf(byte);
    // A device needing a base sets only the bit of its base type, or none if that type is not
    // among the five. The listed sounder models without a base always set the sounder bit.
    if (device.needsAbase()) {
        for (std::size_t i = 0; i < kBaseBits.size(); ++i)
            *bits[i] = device.BaseType() == kBaseBits[i];
    } else if (IsOneOf(TypeOf(device), {dtHOQ322, dtVRGE3nn, dtVRNO3nn, dtVRGT5k, dtVRNO5k})) {
        byte.baseSounder = true;
    }
    // Only devices that have the flag can report it set.
    byte.doriIf = device.isDoriIf() && device.DoriIf();
    return byte;
}

void ApplyLedBase(TQVLoopDevice& device, const SLedBaseBytePage& byte)
{
    // Devices without an LED ignore the bit.
    if (device.hasALed())
        device.SetLedBlinking(!byte.ledNotBlinking);
    if (device.needsAbase()) {
        // BaseBitsOf needs a writable record, so it works on a copy.
        SLedBaseBytePage copy = byte;
        const auto bits = BaseBitsOf(copy);
        std::optional<ELoopDeviceBase_Type> base;
        // The last set bit wins: with normal and relay both set, the base becomes relay. With no
        // bit set, the base stays as it is.
        for (std::size_t i = 0; i < kBaseBits.size(); ++i) {
            if (*bits[i])
                base = kBaseBits[i];
        }
        if (base)
            device.SetBaseType(*base);
    }
    // Setting the flag reshapes the channels: only a change does, so the page's channel
    // settings read after it are not overwritten by a shape the device already has.
    if (device.isDoriIf() && device.DoriIf() != byte.doriIf)
        device.SetDoriIf(byte.doriIf);
}

std::array<quint32, kAlgorithmBytes> AlgorithmsOf(const TQVDetectorDevice& detector, EPageFamily family)
{
    // Algorithm bytes that no channel maps to stay 0.
    std::array<quint32, kAlgorithmBytes> bytes{};
    const ELoopDevice_Type type = TypeOf(detector);
    ForEachAnalogChannel(detector, [&](const TQVInputChannel& channel) {
        const EInputChannel_Type kind = channel.InputType();
        const quint32 day = AlgorithmCode(kind, family, channel.IcAlgorithmDay());
        const quint32 night = AlgorithmCode(kind, family, channel.IcAlgorithmNight());
        // The day code goes in the high nibble and the night code in the low one: smoke enhanced
        // by day (8) and default by night (6) gives 6 + 16 * 8 = 134.
        bytes[static_cast<std::size_t>(AlgorithmSlot(type, family, kind))] = (night + 16 * day) & 0xFF;
    });
    return bytes;
}

void ApplyAlgorithms(TQVDetectorDevice& detector, EPageFamily family, std::span<const quint32> bytes)
{
    const ELoopDevice_Type type = TypeOf(detector);
    ForEachAnalogChannel(detector, [&](TQVInputChannel& channel) {
        const EInputChannel_Type kind = channel.InputType();
        const quint32 byte = bytes[static_cast<std::size_t>(AlgorithmSlot(type, family, kind))];
        // Reading 134 back gives day 8 and night 6, which are enhanced and default for smoke.
        channel.SetIcAlgorithmDay(AlgorithmOfCode(kind, family, byte >> 4 & 0x0F));
        channel.SetIcAlgorithmNight(AlgorithmOfCode(kind, family, byte & 0x0F));
    });
}

SDetectorThresholds ThresholdsOf(const TQVDetectorDevice& detector)
{
    // Tables of channels the detector lacks stay 0.
    SDetectorThresholds thresholds;
    TableOf(detector.SmokeChannel(), thresholds.smoke);
    TableOf(detector.HeatChannel(), thresholds.heat);
    TableOf(detector.CoChannel(), thresholds.co);
    return thresholds;
}

bool ApplyThresholds(TQVDetectorDevice& detector, EPageFamily family, const SDetectorThresholds& thresholds)
{
    bool known = true;
    const bool second = family == EPageFamily::Second;
    if (TQVSmokeInputChannel* smoke = detector.SmokeChannel()) {
        const auto codes = second ? std::span<const SSensitivityCode>(kSmokeSensitivities736) : kSmokeSensitivities;
        // The call sits on the left of the &&, so it still runs after an earlier failure, and
        // known only records the failure.
        known = ApplySensitivities(*smoke, codes, thresholds.smoke[0], thresholds.smoke[1]) && known;
    }
    if (TQVCoInputChannel* co = detector.CoChannel()) {
        // The first family tells the sensitivity by entry 0, the second by entry 1.
        const std::size_t entry = second ? 2 : 0;
        const auto codes = second ? std::span<const SSensitivityCode>(kCoSensitivities736) : kCoSensitivities733;
        known = ApplySensitivities(*co, codes, thresholds.co[entry], thresholds.co[entry + 1]) && known;
    }
    // The raw tables are written whether or not the sensitivities were known.
    ApplyTable(detector.SmokeChannel(), thresholds.smoke);
    ApplyTable(detector.HeatChannel(), thresholds.heat);
    ApplyTable(detector.CoChannel(), thresholds.co);
    return known;
}

SDetectorProcessingPage ProcessingOf(const TQVDetectorDevice& detector)
{
    const TProcessing& processing = detector.Processing();
    const TQVSmokeInputChannel* smoke = detector.SmokeChannel();
    // A detector without a smoke channel reports drift compensation off.
    return {processing.EventDriven().Warning, processing.EventDriven().Prealarm, !processing.UseZoneSettings,
            smoke && smoke->DriftCompensation()};
}

void ApplyProcessing(TQVDetectorDevice& detector, const SDetectorProcessingPage& page)
{
    TProcessing& processing = detector.Processing();
    // The page stores the inverse of UseZoneSettings.
    processing.UseZoneSettings = !page.notUseZoneSettings;
    processing.EventDriven().Prealarm = page.eventDrivenPrealarm;
    processing.EventDriven().Warning = page.eventDrivenWarning;
    if (TQVSmokeInputChannel* smoke = detector.SmokeChannel())
        smoke->SetDriftCompensation(page.driftCompensation);
}

quint32 ConnectionCodeOf(const TQVInputChannel& channel, EPageFamily family)
{
    switch (channel.Connection()) {
    case icctBNO:
        return 1;
    case icctCNO:
        return 2;
    case icctCNC:
        return 3;
    case icctCONVENTIONAL:
        // Conventional shares code 2 with CNO on the second family, so reading it back gives CNO.
        // On the first family it gives 0, which leaves the connection as it is.
        return family == EPageFamily::Second ? 2 : 0;
    default:
        return 0;
    }
}

void ApplyConnectionCode(TQVInputChannel& channel, quint32 code)
{
    // Codes 1 to 3 pick BNO, CNO and CNC; 0 and any larger code leave the connection unchanged.
    constexpr std::array kConnections{icctBNO, icctCNO, icctCNC};
    if (code >= 1 && code <= kConnections.size())
        channel.SetConnection(kConnections[code - 1]);
}

bool HasSoundBytes(ELoopDevice_Type type, EPageFamily family)
{
    return SoundPackingOf(type, family) != ESoundPacking::None;
}

std::array<quint32, 5> SoundBytesOf(const TQVOutModDevice& device, EPageFamily family)
{
    // Models with no packing get five zero bytes.
    std::array<quint32, 5> bytes{};
    const ELoopDevice_Type type = TypeOf(device);
    const auto sounds = SoundsOf(device);
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        const TSound& sound = *sounds[i];
        SSoundBytePage byte{ToneToPanelCode(type, sound.Tone), sound.Volume, false, sound.BlinkAtHighFreq, sound.Blink};
        switch (SoundPackingOf(type, family)) {
        case ESoundPacking::ToneAndVolumeBit:
            // Any nonzero volume packs as 1, so it reads back as volume 1.
            byte.volume = sound.Volume != 0 ? 1 : 0;
            bytes[i] = ByteOfRecord(kToneAndVolumeBitLayout, byte);
            break;
        case ESoundPacking::ToneAndVolume:
            bytes[i] = ByteOfRecord(kToneAndVolumeLayout, byte);
            break;
        case ESoundPacking::ToneVolumeIntensity:
            // Intensity 2 or 3 sets the high bit. Import rebuilds it as high bit plus blink, so
            // intensity 2 with Blink on reads back as 2 and with Blink off as 1.
            byte.intensityHigh = sound.BlinkIntensity / 2 != 0;
            bytes[i] = ByteOfRecord(kToneVolumeIntensityLayout, byte);
            break;
        case ESoundPacking::None:
            break;
        }
    }
    return bytes;
}

void ApplySoundBytes(TQVOutModDevice& device, EPageFamily family, std::span<const quint32> bytes)
{
    const ELoopDevice_Type type = TypeOf(device);
    const ESoundPacking packing = SoundPackingOf(type, family);
    // Models with no packing keep their sounds unchanged.
    if (packing == ESoundPacking::None)
        return;
    const auto sounds = SoundsOf(device);
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        TSound& sound = *sounds[i];
        const auto value = static_cast<quint8>(bytes[i]);
        const SSoundBytePage byte = packing == ESoundPacking::ToneAndVolumeBit ? RecordOfByte(kToneAndVolumeBitLayout, value)
                                    : packing == ESoundPacking::ToneAndVolume  ? RecordOfByte(kToneAndVolumeLayout, value)
                                                                               : RecordOfByte(kToneVolumeIntensityLayout, value);
        sound.Tone = PanelCodeToTone(type, static_cast<quint8>(byte.toneCode));
        sound.Volume = static_cast<std::uint8_t>(byte.volume);
        if (packing == ESoundPacking::ToneVolumeIntensity)
            sound.BlinkIntensity = static_cast<std::uint8_t>((byte.intensityHigh ? 1 : 0) + (byte.bit7 ? 1 : 0));
        sound.BlinkAtHighFreq = byte.blinkAtHighFreq;
        sound.Blink = byte.bit7;
    }
}

bool HasSubModelByte(ELoopDevice_Type type, EPageFamily family)
{
    // The first family has the byte for two models only; the second has it for any model with a
    // sub-model table.
    if (family == EPageFamily::First)
        return type == dtVRGE3nn || type == dtVRNO3nn;
    return SubModelCodesOf(type) != nullptr;
}

quint32 SubModelCodeOf(const TQVLoopDevice& device)
{
    if (const SSubModelCodes* codes = SubModelCodesOf(TypeOf(device))) {
        for (std::size_t code = 0; code < codes->byCode.size(); ++code) {
            // A subtype missing from the model's list, dstNONE, or a model without a table gives
            // code 0.
            if (codes->byCode[code] == device.Subtype() && device.Subtype() != dstNONE)
                return static_cast<quint32>(code);
        }
    }
    return 0;
}

void ApplySubModelCode(TQVLoopDevice& device, quint32 code)
{
    const SSubModelCodes* codes = SubModelCodesOf(TypeOf(device));
    // An out-of-range code or one whose slot is dstNONE keeps the subtype; for example, VRTG322
    // ignores code 2.
    if (codes && code < codes->byCode.size() && codes->byCode[code] != dstNONE)
        device.SetSubtype(codes->byCode[code]);
}

bool HasModuleBytes(ELoopDevice_Type type, EPageFamily family)
{
    // The door and dual modules have these bytes in both families, the other three models only in
    // the second.
    if (type == dtVKH322 || type == dtNXB322)
        return true;
    return family == EPageFamily::Second && IsOneOf(type, {dtJEV372, dtJUK372, dtJAX372});
}

quint32 ModuleByteOf(const TQVLoopDevice& device)
{
    // The object's class, not its type field, picks the door and dual detector bytes.
    if (const auto* door = dynamic_cast<const TQVIOVKH322*>(&device)) {
        SDoorModuleBytePage byte;
        byte.doorSupervisionWarning = door->EventDoorSupervision == etWARNING;
        const auto mode = std::find(kFunctionModes.begin(), kFunctionModes.end(), door->InputFunctionMode());
        // A mode missing from kFunctionModes writes code 0.
        byte.functionMode = mode == kFunctionModes.end() ? 0 : static_cast<quint32>(mode - kFunctionModes.begin());
        byte.loopSupervisionActive = door->LoopSupervisionActive;
        byte.extPwr = door->ExtPwr();
        return ByteOfRecord(kDoorModuleByteLayout, byte);
    }
    if (const auto* dual = dynamic_cast<const TQVIONXB322*>(&device)) {
        SDualDetectorBytePage byte;
        byte.thresholdsSetIdx = dual->ThresholdsSetIdx;
        byte.resetPeriodCode = ResetPeriodCode(dual->ResetPeriod_s);
        byte.alarmVerificationActive = dual->AlarmVerificationActive;
        byte.gasSource = dual->Configuration() == icctGAS_SRC;
        byte.gasSink = dual->Configuration() == icctGAS_SNK;
        byte.extPwr = dual->ExtPwr();
        return ByteOfRecord(kDualDetectorByteLayout, byte);
    }
    if (IsOneOf(TypeOf(device), {dtJEV372, dtJUK372, dtJAX372}))
        return ByteOfRecord(kExtPwrByteLayout, SExtPwrBytePage{device.ExtPwr()});
    return 0;
}

void ApplyModuleByte(TQVLoopDevice& device, quint32 value)
{
    const auto byte = static_cast<quint8>(value);
    if (auto* door = dynamic_cast<TQVIOVKH322*>(&device)) {
        const SDoorModuleBytePage page = RecordOfByte(kDoorModuleByteLayout, byte);
        // Throws for a code of 3 or more before anything on the door is changed.
        if (page.functionMode >= kFunctionModes.size())
            throw QvException(QStringLiteral("Unhandled VKH Mode"));
        door->EventDoorSupervision = page.doorSupervisionWarning ? etWARNING : etFAULT;
        // The mode reshapes the inputs: only a change does (see ApplyLedBase).
        if (door->InputFunctionMode() != kFunctionModes[page.functionMode])
            door->SetInputFunctionMode(kFunctionModes[page.functionMode]);
        door->LoopSupervisionActive = page.loopSupervisionActive;
        door->SetExtPwr(page.extPwr);
    } else if (auto* dual = dynamic_cast<TQVIONXB322*>(&device)) {
        const SDualDetectorBytePage page = RecordOfByte(kDualDetectorByteLayout, byte);
        dual->ThresholdsSetIdx = static_cast<std::uint8_t>(page.thresholdsSetIdx);
        // Codes 0 to 3 read back as 5, 10, 15 and 20 s.
        dual->ResetPeriod_s = static_cast<std::uint8_t>(kResetPeriodStep_s * page.resetPeriodCode + kResetPeriodStep_s);
        dual->AlarmVerificationActive = page.alarmVerificationActive;
        constexpr std::array kConfigurations{icctCONVENTIONAL, icctGAS_SRC, icctGAS_SNK, icctNONE};
        // The index is source + 2 × sink: neither bit gives conventional, source only gives gas
        // source, sink only gives gas sink, and both give none.
        const auto configuration = kConfigurations[(page.gasSource ? 1U : 0U) + (page.gasSink ? 2U : 0U)];
        // The configuration reshapes both inputs: only a change does.
        if (dual->Configuration() != configuration)
            dual->SetConfiguration(configuration);
        dual->SetExtPwr(page.extPwr);
    } else if (IsOneOf(TypeOf(device), {dtJEV372, dtJUK372, dtJAX372})) {
        device.SetExtPwr(RecordOfByte(kExtPwrByteLayout, byte).extPwr);
    }
}

quint32 ModuleSecondByteOf(const TQVLoopDevice& device, EPageFamily family)
{
    if (const auto* door = dynamic_cast<const TQVIOVKH322*>(&device))
        return door->DoorSupervisionTime_s;
    // On the first family a dual detector's second byte is written as 0 and ignored on import.
    if (const auto* dual = dynamic_cast<const TQVIONXB322*>(&device); dual && family == EPageFamily::Second)
        return dual->InhibitChannelsMask;
    return 0;
}

void ApplyModuleSecondByte(TQVLoopDevice& device, EPageFamily family, quint32 byte)
{
    if (auto* door = dynamic_cast<TQVIOVKH322*>(&device))
        door->DoorSupervisionTime_s = static_cast<std::uint8_t>(byte);
    else if (auto* dual = dynamic_cast<TQVIONXB322*>(&device); dual && family == EPageFamily::Second)
        dual->InhibitChannelsMask = static_cast<std::uint8_t>(byte);
}
