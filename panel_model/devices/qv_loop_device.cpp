/*
 * Builds a fire-panel loop device from its model's row and the panel's catalogue, and keeps what
 * the generic device lacks: bases, sub-types, verification counts, the Dori flags and the live
 * status. The channel and base accessors narrow the generic ones to the fire-panel types. The
 * NAC-fire and panel-settings methods act only on programmable outputs.
 */
#include "panel_model/devices/qv_loop_device.h"

#include "common/generic_model/tavrin_panel.h"
#include "common/xml/xml_attr.h"
#include "common/xml/xml_attr_cursor.h"
#include "panel_model/catalogue/cfg_db.h"
#include "panel_model/enumerations/enum_set_xml.h"
#include "panel_model/panel/qv_mcu_firmware.h"
#include "panel_model/panel/qv_panel.h"
#include "panel_model/panel/qv_panel_out.h"

// Channel counts are taken for this panel: inputs by panel type, outputs by panel type and
// firmware version, so one model may get different counts on different panels.
TQVLoopDevice::TQVLoopDevice(const SLoopDeviceModel& model, const QString& name, TNamed* owner, int index,
                             const SLoopDeviceBuild& build)
    : TLoopDevice(name, owner, index, EnumOrdinal(model.family), build.catalogue.GetDeviceTypeId(model.type),
                  build.catalogue.GetDeviceSubId(model.type), model.zones,
                  static_cast<quint8>(model.InputCount(build.panelType)),
                  static_cast<quint8>(model.OutputCount(build.panelType, build.panelVersion))),
      FModel(model), FIsDoriIf(model.dori), FNumVerificheAvviso(model.warningVerifications),
      FNumVerificheAllarme(model.alarmVerifications)
{
    SetNeedsAbase(model.needsBase);
    SetHasALed(model.led);
    SetIntegratedIsolator(model.isolator);
    // A model row marked kActivationPointPerInput gets one activation point per input on this
    // panel; any other value is used as it stands.
    SetNumActivationPoints(model.activationPoints == kActivationPointPerInput ? model.InputCount(build.panelType)
                                                                              : model.activationPoints);
    SetAlarmCurrent_mA(model.alarm_mA);
    SetStbyCurrent_mA(model.standby_mA);
    SetLoadingUnitsAc(model.unitsAc);
    SetLoadingUnitsDc(model.unitsDc);
    SetHasOwnPwrSupply(model.ownSupply);
    SetAddressOnLoop(build.address);
    FRtStatus.SetHistoryLogActive(true);
}

TQVLoopDevice::~TQVLoopDevice() = default;

QString TQVLoopDevice::ClassName() const
{
    return QString::fromLatin1(FModel.className);
}

void TQVLoopDevice::SetDoriIf(bool) {}

void TQVLoopDevice::SetSubtype(ELoopDeviceSub_Type subtype)
{
    // The offered sub-types start empty, so every sub-type is ignored until the model calls
    // SetAvailableSubtypes.
    if (FAvailableSubTypes.contains(subtype))
        FSubtype = subtype;
}

TQVLoopDeviceBase* TQVLoopDevice::Base() const
{
    return dynamic_cast<TQVLoopDeviceBase*>(RawBase());
}

ELoopDeviceBase_Type TQVLoopDevice::BaseType() const
{
    return RawBase() ? static_cast<ELoopDeviceBase_Type>(RawBaseType()) : ELoopDeviceBase_Type::btNONE;
}

void TQVLoopDevice::SetBaseType(ELoopDeviceBase_Type type)
{
    if (TQVLoopDeviceBase* base = Base())
        base->SetBaseType(type);
}

TQVDeviceBaseOut* TQVLoopDevice::BaseOutput() const
{
    const TQVLoopDeviceBase* base = Base();
    return base ? base->BaseOutput() : nullptr;
}

TQVRemoteLedOut* TQVLoopDevice::RemoteLedOutput() const
{
    return dynamic_cast<TQVRemoteLedOut*>(TLoopDevice::RemoteLedOutput());
}

ELoopDevice_Type TQVLoopDevice::DeviceType() const
{
    return DeviceTypeOnPanel(GetPanel());
}

ELoopDevice_Type TQVLoopDevice::DeviceTypeOnPanel(const TTavrinPanel* panel) const
{
    if (panel) {
        if (const TPanelCfg* entry = CfgDb().FindPanelCfg(static_cast<Epanel_Type>(panel->PanelTypeRaw())))
            return entry->GetLoopDeviceType(RawTypeCode(), RawTypeVariant());
    }
    return FModel.type;
}

QString TQVLoopDevice::GetDeviceTypeString(ELoopDevice_Type type)
{
    return CfgDb().AsString(type);
}

std::uint16_t TQVLoopDevice::DevZone() const
{
    return zones().Count() > 0 ? zones().Zone(0) : 0;
}

void TQVLoopDevice::SetDevZone(std::uint16_t zone)
{
    if (zones().Count() > 0)
        zones().SetZone(0, zone);
}

TQVInputChannel* TQVLoopDevice::GetInputChannel(int idx) const
{
    // The range is checked before narrowing to quint8, so a negative or large index cannot wrap
    // onto a valid channel.
    if (idx < 0 || idx >= MAX_INP_CHANNELS())
        return nullptr;
    return dynamic_cast<TQVInputChannel*>(TLoopDevice::GetInputChannel(static_cast<quint8>(idx)));
}

void TQVLoopDevice::SetInputChannel(int idx, std::unique_ptr<TQVInputChannel> channel)
{
    if (idx >= 0 && idx < MAX_INP_CHANNELS())
        TLoopDevice::SetInputChannel(static_cast<quint8>(idx), std::move(channel));
}

TQVOutChannel* TQVLoopDevice::GetOutputChannel(int idx) const
{
    if (idx < 0 || idx >= MAX_OUT_CHANNELS())
        return nullptr;
    return dynamic_cast<TQVOutChannel*>(TLoopDevice::GetOutputChannel(static_cast<quint8>(idx)));
}

void TQVLoopDevice::SetOutputChannel(int idx, std::unique_ptr<TQVOutChannel> channel)
{
    if (idx >= 0 && idx < MAX_OUT_CHANNELS())
        TLoopDevice::SetOutputChannel(static_cast<quint8>(idx), std::move(channel));
}

bool TQVLoopDevice::SetAsNacFire() const
{
    for (int i = 0; i < MAX_OUT_CHANNELS(); ++i) {
        // Stops at the first programmable output that has the flag; outputs that are not
        // programmable never count.
        if (const TQVOutChannel* output = GetOutputChannel(i); output && output->IsProgrammable() && output->SetAsNacFire)
            return true;
    }
    return false;
}

namespace {

void CopyEvents(const TGeneralEventMask& from, TGeneralEventMask& to)
{
    // Only these five event flags are copied; whatever else the masks hold keeps its value.
    to.Alarm = from.Alarm;
    to.Prealarm = from.Prealarm;
    to.Warning = from.Warning;
    to.Fault = from.Fault;
    to.WalkTest = from.WalkTest;
}

// What a NAC fire output takes over from the panel's first terminal output.
void CopyNacFireSettings(const TQVPanelOut& from, TQVOutChannel& to)
{
    for (int slot = 0; slot < to.NumZones(); ++slot)
        to.zones().SetZone(slot, slot < from.NumZones() ? from.zones().Zone(slot) : 0);
    for (int point = 0; point < to.NumTriggerPoints(); ++point)
        to.SetTriggerDevice(point, point < from.NumTriggerPoints() ? from.TriggerDevice(point) : SDeviceRef{});
    CopyEvents(from.OptionsZone(), to.OptionsZone());
    // Double knock is copied for the zone options only.
    to.OptionsZone().DoubleKnock = from.OptionsZone().DoubleKnock;
    CopyEvents(from.OptionsPoint(), to.OptionsPoint());
    CopyEvents(from.OptionsPanel(), to.OptionsPanel());
    // Network options are copied only when both outputs have them; otherwise the output keeps its
    // own.
    if (from.OptionsNetwork() && to.OptionsNetwork())
        CopyEvents(*from.OptionsNetwork(), *to.OptionsNetwork());
    to.Silenceable = from.Silenceable;
    to.LinkedDelay = from.LinkedDelay;
    to.ActiveOnDisablement = from.ActiveOnDisablement;
    to.Monostable = from.Monostable;
    to.PulseOnPrealarm = from.PulseOnPrealarm;
    to.PulseOnWarning = from.PulseOnWarning;
    to.PulseOnDetectorAlarm = from.PulseOnDetectorAlarm;
    to.UsePanelSettings = from.UsePanelSettings;
    to.TimedWarning = from.TimedWarning;
}

} // namespace

void TQVLoopDevice::SetSetAsNacFire(bool on)
{
    const TTavrinPanel* panel = on ? GetPanel() : nullptr;
    // Switching off looks up no panel. A first panel output that is not a TQVPanelOut counts as no
    // terminal, so then only the flag changes.
    const auto* terminal = panel ? dynamic_cast<const TQVPanelOut*>(panel->GetRawOutput(0)) : nullptr;
    for (int i = 0; i < MAX_OUT_CHANNELS(); ++i) {
        TQVOutChannel* output = GetOutputChannel(i);
        if (!output || !output->IsProgrammable())
            continue;
        output->SetAsNacFire = on;
        if (terminal)
            CopyNacFireSettings(*terminal, *output);
    }
}

bool TQVLoopDevice::UsePanelSettings() const
{
    for (int i = 0; i < MAX_OUT_CHANNELS(); ++i) {
        // Later sounder outputs are not consulted, and the setter below stops at the same output,
        // so the getter and setter always work on one output.
        if (const TQVOutChannel* output = GetOutputChannel(i); output && output->IsProgrammable() && output->IsSounderOut)
            return output->UsePanelSettings;
    }
    return false;
}

void TQVLoopDevice::SetUsePanelSettings(bool on)
{
    for (int i = 0; i < MAX_OUT_CHANNELS(); ++i) {
        if (TQVOutChannel* output = GetOutputChannel(i); output && output->IsProgrammable() && output->IsSounderOut) {
            output->UsePanelSettings = on;
            return;
        }
    }
}

bool TQVLoopDevice::PanelSoundsByDefault() const
{
    const auto* panel = dynamic_cast<const TQVPanel*>(GetPanel());
    if (panel == nullptr)
        return false;
    const Epanel_Variant variant = panel->PanelVariant();
    // Any other panel variant gives false whatever its firmware.
    if (variant != Epanel_Variant::pvQV736E && variant != Epanel_Variant::pvQV736G)
        return false;
    const TQVMcuFirmware* main = panel->GetQVFirmware(EMcuId_Type::mfMAIN_CTRL);
    // Without main-controller firmware the answer is false; otherwise the version must compare
    // equal to or above 1.12.
    return main != nullptr && main->Version().compareTo(QStringLiteral("1.12")) >= 0;
}

TTavrinPanel* TQVLoopDevice::GetPanel() const
{
    // The device's parent is its logic loop and the loop's parent is the panel; a device not yet
    // in a loop gets nullptr.
    const auto* loop = ParentAs<TNamedOwned>();
    return loop ? loop->ParentAs<TTavrinPanel>() : nullptr;
}

TQVLoopDeviceBase& TQVLoopDevice::FitBase()
{
    // The base is built with this device as its owner and handed to the generic device, which
    // holds it; the returned reference lives as long as that base stays fitted.
    auto base = std::make_unique<TQVLoopDeviceBase>(this);
    TQVLoopDeviceBase& fitted = *base;
    SetRawBase(std::move(base));
    return fitted;
}

void TQVLoopDevice::FromXmlNode(const pugi::xml_node& node)
{
    const XmlAttrCursor attributes(node);
    TLoopDevice::FromXmlNode(node);
    // "baseType" may name a base type without the base's own element: derive its figures.
    if (TQVLoopDeviceBase* base = Base())
        base->SetBaseType(base->BaseType());
    ReadXmlAttrBool(node, "extPwrSet", FExtPower);
    // The file's value replaces the one the model gave at construction.
    ReadXmlAttrBool(node, "isDoriIf", FIsDoriIf);
    // Stored directly rather than through SetDoriIf, so the channels read from the file are not
    // reshaped.
    ReadXmlAttrBool(node, "setAsDoriIf", FDoriIF);
    ReadXmlAttrEnum(node, "subType", FSubtype);
    ReadXmlAttrByte(node, "numWarnVer", FNumVerificheAvviso);
    ReadXmlAttrByte(node, "numAlmVer", FNumVerificheAllarme);
    FAvailableBases = {};
    AddXmlEnumValues(node.child("allowedBases"), "base", "value", FAvailableBases);
}

void TQVLoopDevice::ToXmlNode(pugi::xml_node node) const
{
    TLoopDevice::ToXmlNode(node);
    // The model as the panel's catalogue names it, so a device in a panel is written under the
    // catalogue's model rather than the one it was built as.
    WriteXmlAttrEnum(node, "deviceType", DeviceType());
    WriteXmlAttrBool(node, "extPwrSet", FExtPower);
    WriteXmlAttrBool(node, "isDoriIf", FIsDoriIf);
    WriteXmlAttrBool(node, "setAsDoriIf", FDoriIF);
    WriteXmlAttrEnum(node, "subType", FSubtype);
    WriteXmlAttrInt(node, "numWarnVer", FNumVerificheAvviso);
    WriteXmlAttrInt(node, "numAlmVer", FNumVerificheAllarme);
    if (!FAvailableBases.empty())
        WriteXmlEnumList(node, {.container = "allowedBases", .item = "base", .valueAttr = "value"}, FAvailableBases);
}
