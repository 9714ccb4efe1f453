/*
 * Writes real-time replies into the panel model. The panel word and the zone pages replace status
 * sets, and a logic-loop reply sets the loop's state from byte 0, then hands each following byte
 * to the device in the matching slot. ApplyDeviceByte chooses the action from the reply kind.
 */
#include "panel_link/live/rt_status_pages.h"

#include "panel_link/live/rt_status_bits.h"
#include "panel_link/page_codec/page_catalogue.h"
#include "panel_model/devices/qv_detector_device.h"
#include "panel_model/devices/qv_in_out_device.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/panel/qv_panel.h"
#include "panel_model/panel/qv_zone.h"

#include <algorithm>

namespace {
using enum ELoopDevice_Type;
using enum EqvRtLoopStsParam_Type;

// Four input channels take bits 0 to 3 of an activation or enablings byte, and the matching
// outputs take bits 4 to 7.
constexpr int kChannelBits = 4;
// A first-family device-state byte also carries inputs 0 to 2 in bits 0 to 2; input 3 reads as
// inactive.
constexpr int kStateInputBits = 3;

bool Bit(quint8 value, int bit)
{
    return ((value >> bit) & 1U) != 0;
}

// A loop with no panel, or whose panel is not a TQVPanel, is not treated as first family.
bool IsFirstFamily(const TQVLogicLoop& loop)
{
    const auto* panel = dynamic_cast<const TQVPanel*>(loop.GetPanel());
    return panel && panel->PanelType() == Epanel_Type::ptQV733;
}

// Which detector channel an input reply feeds on which models; every other device feeds the
// input channel of the reply's number.
enum class EDetectorChannel : quint8 { Smoke, Heat, Co };

struct SDetectorInputRoute {
    EqvRtLoopStsParam_Type kind;
    ELoopDevice_Type type;
    EDetectorChannel channel;
};

// Looked up by reply kind and device model together; the first match wins, and a pair not listed
// falls back to the numbered input channel in InputOfReply.
constexpr SDetectorInputRoute kDetectorInputRoutes[] = {
    {rtlscINP1, dt326KM, EDetectorChannel::Smoke},   {rtlscINP1, dt365K, EDetectorChannel::Smoke},
    {rtlscINP1, dtQV122KM, EDetectorChannel::Smoke}, {rtlscINP1, dtQV122K, EDetectorChannel::Smoke},
    {rtlscINP1, dt372KM, EDetectorChannel::Smoke},   {rtlscINP1, dt372K, EDetectorChannel::Smoke},
    {rtlscINP1, dt326WM, EDetectorChannel::Co},      {rtlscINP1, dt326KW, EDetectorChannel::Heat},
    {rtlscINP1, dtQV122KW, EDetectorChannel::Heat},  {rtlscINP1, dt372KW, EDetectorChannel::Heat},
    {rtlscINP2, dt326KM, EDetectorChannel::Heat},    {rtlscINP2, dt326M, EDetectorChannel::Heat},
    {rtlscINP2, dt326WM, EDetectorChannel::Heat},    {rtlscINP2, dtQV122KM, EDetectorChannel::Heat},
    {rtlscINP2, dtQV122M, EDetectorChannel::Heat},   {rtlscINP2, dt372KM, EDetectorChannel::Heat},
    {rtlscINP2, dt372M, EDetectorChannel::Heat},     {rtlscINP2, dt326KW, EDetectorChannel::Smoke},
    {rtlscINP2, dtQV122KW, EDetectorChannel::Smoke}, {rtlscINP2, dt372KW, EDetectorChannel::Smoke},
    {rtlscINP3, dt326KW, EDetectorChannel::Co},      {rtlscINP3, dtQV122KW, EDetectorChannel::Co},
};

TQVInputChannel* DetectorChannel(const TQVDetectorDevice& detector, EDetectorChannel channel)
{
    switch (channel) {
    case EDetectorChannel::Smoke:
        return detector.SmokeChannel();
    case EDetectorChannel::Heat:
        return detector.HeatChannel();
    case EDetectorChannel::Co:
        return detector.CoChannel();
    }
    return nullptr;
}

// The channel whose live value an input reply sets; nullptr when the device has none.
TQVInputChannel* InputOfReply(const TQVLoopDevice& device, EqvRtLoopStsParam_Type kind)
{
    // A detector with no route for this kind, such as dt326M on INP1, falls through to
    // GetInputChannel like any other device.
    if (const auto* detector = dynamic_cast<const TQVDetectorDevice*>(&device)) {
        for (const SDetectorInputRoute& route : kDetectorInputRoutes) {
            if (route.kind == kind && route.type == device.Model().type)
                return DetectorChannel(*detector, route.channel);
        }
    }
    switch (kind) {
    case rtlscINP1:
        return device.GetInputChannel(0);
    case rtlscINP2:
        return device.GetInputChannel(1);
    case rtlscINP3:
        return device.GetInputChannel(2);
    case rtlscINP4:
        return device.GetInputChannel(3);
    default:
        return nullptr;
    }
}

void SetInputActive(const TQVLoopDevice& device, int idx, bool active)
{
    if (TQVInputChannel* channel = device.GetInputChannel(idx))
        channel->RtStatus().SetActive(active);
}

void SetOutputActive(const TQVOutChannel* channel, bool active)
{
    if (channel)
        channel->RtStatus().SetActive(active);
}

void ApplyActivations(const TQVLoopDevice& device, quint8 v)
{
    // Inputs always follow bits 0 to 3; a missing channel is skipped by SetInputActive.
    for (int i = 0; i < kChannelBits; ++i)
        SetInputActive(device, i, Bit(v, i));
    // A detector with a base output has a single output on bit 4, and bits 5 to 7 are ignored.
    // Example: 0x13 activates inputs 0 and 1 and the base output.
    if (device.DeviceFamily() == ELoopDeviceFamily_Type::dfDETECTOR && device.BaseOutput()) {
        SetOutputActive(device.BaseOutput(), Bit(v, kChannelBits));
        return;
    }
    for (int i = 0; i < kChannelBits; ++i)
        SetOutputActive(device.GetOutputChannel(i), Bit(v, kChannelBits + i));
}

void ApplyEnablings(TQVLoopDevice& device, quint8 v)
{
    using enum ELoopDeviceFamily_Type;
    switch (device.DeviceFamily()) {
    case dfDETECTOR:
    case dfINPUT_MOD:
    case dfCALL_POINT:
        device.SetEnabled(!Bit(v, 0));
        return;
    case dfOUTPUT_MOD:
        device.SetEnabled(!Bit(v, 4));
        return;
    case dfIO_MOD: {
        const auto* module = dynamic_cast<const TQVInOutDevice*>(&device);
        // An I/O module without programmable channels, or one that is not a TQVInOutDevice, is
        // enabled or disabled as a whole by bit 0, a set bit meaning disabled.
        if (!module || !module->hasAtleastOneProgrammableChannel()) {
            device.SetEnabled(!Bit(v, 0));
            return;
        }
        // Otherwise each channel has its own bit: 0x21 disables input 0 and output 1 and enables
        // the rest.
        for (int i = 0; i < kChannelBits; ++i) {
            if (TQVInputChannel* input = device.GetInputChannel(i))
                input->SetEnabled(!Bit(v, i));
            if (TQVOutChannel* output = device.GetOutputChannel(i))
                output->SetEnabled(!Bit(v, kChannelBits + i));
        }
        return;
    }
    case dfNONE:
        return;
    }
}

void ApplyDeviceByte(EqvRtLoopStsParam_Type kind, TQVLoopDevice& device, quint8 v, bool firstFamily)
{
    // Flags start from the device's current set, so every kind except device state writes it back
    // unchanged; the SetStatus at the end runs for every kind.
    S_RTStsSet_Type flags = device.RtStatus().Status();
    switch (kind) {
    case rtlscSTATO_DISPOSITIVO:
        flags = DeviceStateAfter(flags, v);
        // On the first family the state byte doubles as inputs 0 to 2, but not when it is 90,
        // whose bits carry no input data.
        if (firstFamily && v != kDeviceNotScanned) {
            for (int i = 0; i < kStateInputBits; ++i)
                SetInputActive(device, i, Bit(v, i));
            SetInputActive(device, kStateInputBits, false);
        }
        break;
    case rtlscINP1:
    case rtlscINP2:
    case rtlscINP3:
    case rtlscINP4:
        if (TQVInputChannel* channel = InputOfReply(device, kind))
            channel->RtStatus().SetAnalogValue(v);
        break;
    case rtlscDIRTY_LEVEL:
        device.RtStatus().SetDirtyLevelValue(v);
        break;
    case rtlscSTATO_ATTIVAZIONE_CANALI_INOUT:
        ApplyActivations(device, v);
        break;
    case rtlscSTATO_ABILITAZIONE_DISPOSITIVO:
        ApplyEnablings(device, v);
        break;
    }
    device.RtStatus().SetStatus(flags);
}
} // namespace

bool ImportRtPanelStatusPage(TQVPanel& panel, quint16 status)
{
    // The whole set is replaced, so a cleared bit drops its state.
    panel.RtStatus().SetStatus(StatusOfBits(kRtPanelStatusBits, status));
    return true;
}

bool ImportRtZoneStatusPage(TQVPanel& panel, quint8 pageNumber, QByteArrayView page)
{
    if (page.size() != kRtZonePageSize)
        return false;
    // Any panel type other than ptQV733 reads bit 2 as the zone's disablement.
    const bool secondFamily = panel.PanelType() != Epanel_Type::ptQV733;
    for (int i = 0; i < kRtZonePageSize; ++i) {
        // Page n covers zones from n * kRtZonePageSize upward; the loop stops at the panel's zone
        // count, and a missing zone is skipped without stopping it.
        const int zoneIdx = pageNumber * kRtZonePageSize + i;
        if (zoneIdx >= panel.ZONES_NUM())
            break;
        TQVZone* zone = panel.GetQVZone(static_cast<quint16>(zoneIdx));
        if (!zone)
            continue;
        const auto value = static_cast<quint8>(page[i]);
        if (secondFamily)
            zone->SetEnabled(!Bit(value, kRtZoneDisabledBit));
        // The zone's status set is replaced by the page bits; bits 1 and 2 map to no state here.
        zone->RtStatus().SetStatus(StatusOfBits(kRtZoneStatusBits, value));
    }
    return true;
}

bool ImportRtLogicLoopStatusPage(EqvRtLoopStsParam_Type kind, TQVLogicLoop& loop, QByteArrayView reply)
{
    // An empty reply changes nothing; a reply with only byte 0 sets the loop state and no device.
    if (reply.isEmpty())
        return false;
    loop.RtLoopSts().SetStatus(S_RTStsSet_Type{LoopStateOfByte(static_cast<quint8>(reply[0]))});
    const bool firstFamily = IsFirstFamily(loop);
    // Byte slot + 1 belongs to device slot; bytes past MAX_DEVICES_NUM are ignored, and a shorter
    // reply leaves the later devices as they were.
    const qsizetype devicesInReply = std::min<qsizetype>(loop.MAX_DEVICES_NUM(), reply.size() - 1);
    for (qsizetype slot = 0; slot < devicesInReply; ++slot) {
        if (TQVLoopDevice* device = loop.GetDevice(static_cast<quint16>(slot)))
            ApplyDeviceByte(kind, *device, static_cast<quint8>(reply[slot + 1]), firstFamily);
    }
    return true;
}
