/*
 * Decides which editor component names to hide for a channel, given the channel and its panel.
 * FactsOf gathers once everything the rules read: the output kind, and the panel-output type and
 * terminal when the channel is a TQVPanelOut. It also reads the owning loop device's model,
 * whether the panel is variant E or G, and three main-firmware thresholds. Each row of kHideRules
 * tests those facts, and a few rows also test the channel itself; a row whose predicate returns
 * true contributes its names. The single-channel OutputControlsHidden walks the rows in table
 * order. The list form unions the per-channel results without duplicates, so a name is hidden when
 * any one channel hides it.
 */
#include "pages/loop_zone/output_channel/output_channel_rules.h"

#include "common/settings/version_number.h"
#include "panel_model/channels/qv_out_channel.h"
#include "panel_model/devices/qv_loop_device.h"
#include "panel_model/panel/qv_mcu_firmware.h"
#include "panel_model/panel/qv_panel.h"
#include "panel_model/panel/qv_panel_out.h"

#include <algorithm>
#include <initializer_list>

namespace {

using enum ELoopDevice_Type;

// True when type is among the listed models; an empty list always gives false.
bool OneOf(ELoopDevice_Type type, std::initializer_list<ELoopDevice_Type> types)
{
    return std::ranges::find(types, type) != types.end();
}

// Compares integer values inclusively, so every enumerator whose value lies between first and last
// counts, both ends included. Reordering ELoopDevice_Type changes which models match.
bool InRange(ELoopDevice_Type type, ELoopDevice_Type first, ELoopDevice_Type last)
{
    return static_cast<int>(type) >= static_cast<int>(first) && static_cast<int>(type) <= static_cast<int>(last);
}

// The sounder models whose sounder outputs take the timed-warning and pulse options.
bool SounderModel(ELoopDevice_Type type)
{
    // This range ends at dtQV117UOD, whereas WithoutEnabledBox ends its range at dtQV116UOG.
    return OneOf(type, {dtKEW322, dtVRGE3nn, dtVRNO3nn, dtVRGT5k, dtVRNO5k, dtVRTG322, dtVRTG397, dtVRTG5k})
           || InRange(type, dtQV112FG, dtQV117UOD);
}

// Models without an enabled box on their outputs.
bool WithoutEnabledBox(ELoopDevice_Type type)
{
    return OneOf(type, {dtHOQ322, dtVRNO3nn, dtVRNO5k, dtVRTG322, dtVRTG397, dtVRTG5k}) || InRange(type, dtQV112FG, dtQV116UOG);
}

// Models whose outputs are never active on disablement (from main firmware 1.10).
bool WithoutDisablementBox(ELoopDevice_Type type)
{
    return OneOf(type, {dtKEW322, dtKEZ322, dtKEZ326, dtVKH322, dtHOQ322, dtVRGE3nn, dtVRNO3nn, dtVRGT5k, dtVRNO5k, dtVRTG322,
                        dtVRTG397, dtVRTG5k})
           || InRange(type, dtQV112FG, dtQV117UOD);
}

// What the rules ask of the channel and its panel.
struct SChannelFacts {
    // Read from channel.OutputType(); it picks which branch each rule takes.
    EOutput_Type kind;
    // Null for channels that are not panel outputs.
    const TQVPanelOut* panelOut;
    // potNONE for non-panel channels, so every rule that asks for a NAC or an OC fails for them.
    EpanelOutput_Type panelKind;
    // 0 for non-panel channels; the rules only look for terminals 1 and 2.
    quint8 terminal;
    // dtNONE when OwningDevice finds no loop device, as for panel outputs, so no model list or
    // range matches.
    ELoopDevice_Type deviceType;
    bool variantEG;   // variants 1 and 2
    bool from110;     // main firmware 1.10 or later
    bool from112;     // 1.12.x or later (two parts compared)
    bool from11200;   // 1.12.0.0 or later
};

// Builds one snapshot per call so every rule sees the same facts. A panel without a
// main-controller firmware record is compared as a default-constructed TVersionNumber.
SChannelFacts FactsOf(const TQVOutChannel& channel, const TQVPanel& panel)
{
    SChannelFacts facts{};
    facts.kind = channel.OutputType();
    // dynamic_cast rather than OutputType, so the panel fields are read only from an object that
    // really is a TQVPanelOut.
    facts.panelOut = dynamic_cast<const TQVPanelOut*>(&channel);
    facts.panelKind = facts.panelOut != nullptr ? facts.panelOut->PanelOutputType : EpanelOutput_Type::potNONE;
    facts.terminal = facts.panelOut != nullptr ? facts.panelOut->OutputTerminal : 0;
    const TQVLoopDevice* device = OwningDevice(channel);
    facts.deviceType = device != nullptr ? device->DeviceType() : dtNONE;
    facts.variantEG = panel.PanelVariant() == Epanel_Variant::pvQV736E || panel.PanelVariant() == Epanel_Variant::pvQV736G;
    const TQVMcuFirmware* main = panel.GetQVFirmware(EMcuId_Type::mfMAIN_CTRL);
    const TVersionNumber version = main != nullptr ? main->Version() : TVersionNumber();
    // Three thresholds because the rules change at different points: the disablement box at 1.10,
    // the timed options and panel settings at 1.12.x, and monostable, NAC fire on bases and a
    // base's general group at 1.12.0.0.
    facts.from110 = version.compareTo(QStringLiteral("1.10.x")) >= 0;
    facts.from112 = version.compareTo(QStringLiteral("1.12.x")) >= 0;
    facts.from11200 = version.compareTo(QStringLiteral("1.12.0.0")) >= 0;
    return facts;
}

// Module outputs only; bases and remote LEDs are excluded, so they never get the timed options.
bool IsDeviceOutput(EOutput_Type kind)
{
    return kind == EOutput_Type::otOUTPUT_MODULE || kind == EOutput_Type::otMULTI_IO_MODULE;
}

bool TimedOptionsApply(const SChannelFacts& f, const TQVOutChannel& channel)
{
    if (!(f.variantEG && f.from112))
        return false;
    if (f.kind == EOutput_Type::otPANEL)
        return f.panelKind == EpanelOutput_Type::potNAC && f.terminal == 2;
    return IsDeviceOutput(f.kind) && ((channel.IsSounderOut && SounderModel(f.deviceType)) || f.deviceType == dtHOQ322);
}

// One row per rule: the component names it hides when the channel fails it.
struct SHideRule {
    QStringList names;
    bool (*hides)(const SChannelFacts&, const TQVOutChannel&);
};

const SHideRule kHideRules[] = {
    {{QStringLiteral("gbGeneral")},
     [](const SChannelFacts& f, const TQVOutChannel&) {
         // Output-module and remote-LED outputs always hide the general group, and a base output
         // keeps it only on E or G from 1.12.0.0. Panel and multi-I/O outputs always keep it.
         return f.kind == EOutput_Type::otOUTPUT_MODULE || f.kind == EOutput_Type::otREMOTE_LED
                || (f.kind == EOutput_Type::otBASE && !(f.variantEG && f.from11200));
     }},
    {{QStringLiteral("gbNotes")}, [](const SChannelFacts& f, const TQVOutChannel&) { return f.kind != EOutput_Type::otREMOTE_LED; }},
    {{QStringLiteral("gbPulseOn")}, [](const SChannelFacts& f, const TQVOutChannel& c) { return !TimedOptionsApply(f, c); }},
    {{QStringLiteral("chkEnabled")}, [](const SChannelFacts& f, const TQVOutChannel&) { return WithoutEnabledBox(f.deviceType); }},
    {{QStringLiteral("cmbZone3"), QStringLiteral("lblZone3")},
     [](const SChannelFacts&, const TQVOutChannel& c) { return c.NumZones() < 3; }},
    {{QStringLiteral("cmbZone4"), QStringLiteral("lblZone4")},
     [](const SChannelFacts&, const TQVOutChannel& c) { return c.NumZones() < 4; }},
    {{QStringLiteral("chkSilenceable")}, [](const SChannelFacts& f, const TQVOutChannel&) { return f.kind == EOutput_Type::otREMOTE_LED; }},
    {{QStringLiteral("chkBackupPstn")},
     [](const SChannelFacts& f, const TQVOutChannel&) { return !(f.panelKind == EpanelOutput_Type::potOC && f.terminal == 1); }},
    {{QStringLiteral("chkActiveOnDisablement")},
     [](const SChannelFacts& f, const TQVOutChannel&) {
         // Before 1.10 only a NAC panel output shows the box, since other kinds carry potNONE or
         // another panel type. From 1.10 every kind shows it except bases, remote LEDs and the
         // WithoutDisablementBox models.
         if (!f.from110)
             return f.panelKind != EpanelOutput_Type::potNAC;
         return f.kind == EOutput_Type::otBASE || f.kind == EOutput_Type::otREMOTE_LED || WithoutDisablementBox(f.deviceType);
     }},
    {{QStringLiteral("chkMonostable")},
     [](const SChannelFacts& f, const TQVOutChannel&) {
         return !(f.variantEG && f.from11200) || f.kind == EOutput_Type::otREMOTE_LED;
     }},
    {{QStringLiteral("chkSetAsNacFire")},
     [](const SChannelFacts& f, const TQVOutChannel&) {
         // A panel output shows it whenever it is a NAC, with no variant or firmware test. Other
         // kinds show it only when they are a base output on E or G from 1.12.0.0.
         if (f.kind == EOutput_Type::otPANEL)
             return f.panelKind != EpanelOutput_Type::potNAC;
         return !f.variantEG || f.kind != EOutput_Type::otBASE || !f.from11200;
     }},
    {{QStringLiteral("chkClassChange")}, [](const SChannelFacts& f, const TQVOutChannel& c) { return !TimedOptionsApply(f, c); }},
    {{QStringLiteral("chkUsePanelSettings")},
     [](const SChannelFacts& f, const TQVOutChannel&) {
         // Shown for any NAC panel output on E or G from 1.12.x, whatever its terminal; non-panel
         // channels carry potNONE and so always hide it.
         return !(f.variantEG && f.from112 && f.panelKind == EpanelOutput_Type::potNAC);
     }},
};

} // namespace

TQVLoopDevice* OwningDevice(const TQVOutChannel& channel)
{
    const auto* owned = dynamic_cast<const TNamedOwned*>(&channel);
    if (owned == nullptr)
        return nullptr;
    switch (channel.OutputType()) {
    case EOutput_Type::otOUTPUT_MODULE:
    case EOutput_Type::otMULTI_IO_MODULE:
    case EOutput_Type::otREMOTE_LED: return owned->ParentAs<TQVLoopDevice>();
    case EOutput_Type::otBASE: {
        const auto* base = owned->ParentAs<TNamedOwned>();
        return base != nullptr ? base->ParentAs<TQVLoopDevice>() : nullptr;
    }
    default: return nullptr;
    }
}

QStringList OutputControlsHidden(const TQVOutChannel& channel, const TQVPanel& panel)
{
    const SChannelFacts facts = FactsOf(channel, panel);
    QStringList hidden;
    for (const SHideRule& rule : kHideRules) {
        if (rule.hides(facts, channel))
            hidden << rule.names;
    }
    return hidden;
}

QStringList OutputControlsHidden(const QList<TQVOutChannel*>& channels, const TQVPanel& panel)
{
    QStringList hidden;
    for (const TQVOutChannel* channel : channels) {
        for (const QString& name : OutputControlsHidden(*channel, panel)) {
            if (!hidden.contains(name))
                hidden << name;
        }
    }
    return hidden;
}
