/*
 * Reads one grid slot of a logic loop into a SLoopCellState for LoopCellLook. A slot holding
 * nothing is an empty slot. A slot whose device belongs to another physical loop of the same logic
 * loop is marked with that loop's number. An own device has its status, picture, disabled mark,
 * type name, dirty level and, in real time, channel boxes and isolator state read. The same
 * membership test backs OwnDeviceAt. LoopCellHint builds tool-tip text from a device's name and
 * programmable channels.
 */
#include "pages/loop_zone/loop_grid/loop_cell_state.h"

#include "app/pictures/gui_shared.h"
#include "pages/loop_zone/loop_page/loop_device_texts.h"
#include "panel_model/channels/qv_input_channel.h"
#include "panel_model/channels/qv_out_channel.h"
#include "panel_model/devices/qv_detector_device.h"
#include "panel_model/devices/qv_in_out_device.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/enumerations/enum_names.h"

#include <cmath>

namespace {
EChannelBox BoxOf(bool enabled, const TRealTimeAnalogChannel& live)
{
    // A disabled channel shows as disabled even while its live reading is active.
    if (!enabled)
        return EChannelBox::Disabled;
    return live.Active() ? EChannelBox::Active : EChannelBox::Idle;
}

QList<EChannelBox> InputBoxes(const TQVLoopDevice& device)
{
    QList<EChannelBox> boxes;
    // Only programmable channels get a box, so box k is not necessarily channel k. Null channels
    // are skipped.
    for (int k = 0; k < device.MAX_INP_CHANNELS(); ++k) {
        if (const TQVInputChannel* channel = device.GetInputChannel(k); channel != nullptr && channel->isProgrammable())
            boxes << BoxOf(channel->Enabled(), channel->RtStatus());
    }
    return boxes;
}

QList<EChannelBox> OutputBoxes(const TQVLoopDevice& device)
{
    QList<EChannelBox> boxes;
    for (int k = 0; k < device.MAX_OUT_CHANNELS(); ++k) {
        if (const TQVOutChannel* channel = device.GetOutputChannel(k); channel != nullptr && channel->IsProgrammable())
            boxes << BoxOf(channel->enabled(), channel->RtStatus());
    }
    return boxes;
}

EDisabledMark DisabledMarkOf(const TQVLoopDevice& device, const TTavrinPanel* panel)
{
    // Reuses the device list's row look: not grey means no mark, grey and italic means some
    // channels are disabled, and grey without italic means the whole device is disabled.
    const SRowLook row = RowLook(device, panel);
    if (!row.grey)
        return EDisabledMark::None;
    return row.italic ? EDisabledMark::SomeChannels : EDisabledMark::Whole;
}

int DirtyLevelPercent(const TQVLoopDevice& device, bool& shown)
{
    // Only a detector with a smoke channel has a level. The fraction is scaled to percent and
    // rounded, so 0.456 gives 46. It is not clamped here; LoopCellLook clamps it to 0–100.
    const auto* detector = dynamic_cast<const TQVDetectorDevice*>(&device);
    shown = detector != nullptr && detector->SmokeChannel() != nullptr;
    return shown ? static_cast<int>(std::nearbyint(detector->GetDirtyLevelPercentage() * 100.0)) : 0;
}

bool OnOwnLoop(const SLoopGridSource& source, const TQVLoopDevice* device)
{
    // The list may be null, in which case no device counts as the page's own.
    const QList<TLoopDevice*>* own = source.loop->GetRawPhisicalLoopDevices(source.phiLoopRelIdx);
    return own != nullptr && own->contains(device);
}
} // namespace

TQVLoopDevice* OwnDeviceAt(const SLoopGridSource& source, int slot)
{
    // Uses the same bounds as LoopCellStateOf, so a slot is selectable exactly when it shows a
    // cell.
    if (source.loop == nullptr || slot < 0 || slot >= source.loop->MAX_DEVICES_NUM())
        return nullptr;
    TQVLoopDevice* device = source.loop->GetDevice(static_cast<quint16>(slot));
    return device != nullptr && OnOwnLoop(source, device) ? device : nullptr;
}

SLoopCellState LoopCellStateOf(const SLoopGridSource& source, int slot)
{
    using EKind = SLoopCellState::EKind;
    SLoopCellState state;
    // A null loop or an out-of-range slot stays Blank with address 0.
    if (source.loop == nullptr || slot < 0 || slot >= source.loop->MAX_DEVICES_NUM())
        return state;
    // Slot 0 is address 1.
    state.address = slot + 1;
    state.realTime = source.realTime;
    const TQVLoopDevice* device = source.loop->GetDevice(static_cast<quint16>(slot));
    if (device == nullptr) {
        state.kind = EKind::EmptySlot;
        return state;
    }
    if (!OnOwnLoop(source, device)) {
        state.kind = EKind::OtherLoop;
        state.otherLoopNumber = device->GetPhisicalLoopAbsIdx();
        return state;
    }
    const SLoopGridOptions& options = source.options;
    state.kind = EKind::OwnDevice;
    // The status is read even outside real time; LoopCellLook only uses it when realTime is set.
    state.status = device->RtStatus().Status();
    // Without the shared picture set, or with pictures switched off, the picture stays -1.
    if (options.ShowPicture && guiShared() != nullptr)
        state.picture = guiShared()->Get48x48DeviceImageIdx(EnumOrdinal(device->DeviceType()), EnumOrdinal(device->Subtype()));
    state.disabled = DisabledMarkOf(*device, source.panel);
    state.typeName = TQVLoopDevice::GetDeviceTypeString(device->DeviceType());
    bool smoke = false;
    state.dirtyLevel = DirtyLevelPercent(*device, smoke);
    // The level is computed either way, but the bar is shown only when the detector has one and
    // ShowDL is on.
    state.showsDirtyLevel = smoke && options.ShowDL;
    // Channel boxes are only read for the input/output module family, only in real time, and each
    // list separately by its option.
    if (source.realTime && device->DeviceFamily() == ELoopDeviceFamily_Type::dfIO_MOD) {
        if (options.ShowInputs)
            state.inputs = InputBoxes(*device);
        if (options.ShowOutputs)
            state.outputs = OutputBoxes(*device);
    }
    // All three conditions are needed: real time, an integrated isolator, and the live isolator-on
    // status.
    state.isolatorOpen = source.realTime && device->integratedIsolator() && state.status.Contains(E_RTSts_Type::rtsISOLATOR_ON);
    return state;
}

QString LoopCellHint(const TQVLoopDevice& device)
{
    // The number comes from the device's own address on the loop, not from the grid slot.
    QString hint = QString::number(device.addressOnLoop()) + QStringLiteral(": ") + device.name();
    // Only input/output modules list their channels.
    if (dynamic_cast<const TQVInOutDevice*>(&device) == nullptr)
        return hint;
    for (int k = 0; k < device.MAX_INP_CHANNELS(); ++k) {
        if (const TQVInputChannel* channel = device.GetInputChannel(k); channel != nullptr && channel->isProgrammable())
            hint += QStringLiteral("\n  In.%1:").arg(k + 1) + channel->name();
    }
    for (int k = 0; k < device.MAX_OUT_CHANNELS(); ++k) {
        if (const TQVOutChannel* channel = device.GetOutputChannel(k); channel != nullptr && channel->IsProgrammable())
            hint += QStringLiteral("\n  Out.%1:").arg(k + 1) + channel->name();
    }
    return hint;
}
