/*
 * Builds the first panel family with every part at its factory default. The variant sets the loop,
 * zone and output counts, and the network role sets the slave, repeater and MFI counts. The
 * constructor then fills, in order, the mapper, firmwares, network devices, loops, communicators,
 * zones, power parts, outputs, delays, users, languages, events and NXB threshold sets. The output
 * and event tables below fill exactly the counts passed to the base class. Log decoding goes
 * through the QV733 decoder.
 */
#include "panel_model/panel/qv733p.h"

#include "common/settings/application_configuration.h"
#include "common/settings/core_services.h"
#include "common/settings/qv_exception.h"
#include "panel_model/catalogue/firmware_cfg.h"
#include "panel_model/communicators/qv733_ip.h"
#include "panel_model/communicators/qv733_pstn.h"
#include "panel_model/devices/qv_7n3_logic_loop.h"
#include "panel_model/log/qv733_log_decoder.h"
#include "panel_model/log/qv_panel_log_view.h"
#include "panel_model/panel/power_models.h"
#include "panel_model/panel/qv_panel_defaults.h"
#include "panel_model/panel/qv_panel_out.h"
#include "panel_model/panel/qv_zone.h"

#include <vector>

namespace {
bool IsMaster(EpanelNet_Type role)
{
    return role == EpanelNet_Type::pntMASTER;
}

// A run of terminal outputs "<prefix><n>" on terminals first .. last.
struct SOutputRun {
    const char* prefix;
    EpanelOutput_Type kind;
    quint8 first;
    quint8 last;
};

// NAC FIRE and NAC1, then per variant: pvQV763 OS1-OS8 and OC1-OC8, pvQV783 NAC2-NAC3,
// OS1-OS8 and OC1-OC8; any other variant nothing more.
std::vector<SPanelOutputRow> OutputRows(Epanel_Variant variant)
{
    using K = EpanelOutput_Type;
    // NAC FIRE sits on terminal 0 and is the only row that is not programmable.
    std::vector<SPanelOutputRow> rows = {{QStringLiteral("NAC FIRE"), K::potNAC, 0, false},
                                         {QStringLiteral("NAC1"), K::potNAC, 1, true}};
    std::vector<SOutputRun> runs;
    // pvQV763 gets 2 + 8 + 8 = 18 rows and pvQV783 2 + 2 + 8 + 8 = 20, matching the output counts
    // given to the base class.
    if (variant == Epanel_Variant::pvQV763)
        runs = {{"OS", K::potSOC, 1, 8}, {"OC", K::potOC, 1, 8}};
    else if (variant == Epanel_Variant::pvQV783)
        runs = {{"NAC", K::potNAC, 2, 3}, {"OS", K::potSOC, 1, 8}, {"OC", K::potOC, 1, 8}};
    for (const SOutputRun& run : runs) {
        for (quint8 terminal = run.first; terminal <= run.last; ++terminal)
            rows.push_back({QLatin1StringView(run.prefix) + QString::number(terminal), run.kind, terminal, true});
    }
    return rows;
}

const SPanelFirmwareRow kFirmwares[] = {
    {"MAIN_CONTROLLER", EMcuId_Type::mfMAIN_CTRL},
    {"LOOP_CONTROLLER", EMcuId_Type::mfLOOP_CTRL},
    {"USER_INTERFACE", EMcuId_Type::mfUSER_IF},
};

constexpr SNetworkDeviceCurrents kNetworkDeviceCurrents = {.repeaterStby_mA = 25.0, .repeaterAlarm_mA = 25.0,
                                                           .mfiStby_mA = 20.0, .mfiAlarm_mA = 20.0};

const SPanelUserRow kUsers[] = {
    {"Installer", EPanelUser_Type::puINSTALLER, true, "39472"},
    {"User", EPanelUser_Type::puNORMAL, true, "57183"},
};
} // namespace

// Only a master gets slave, repeater and MFI slots (7, 8 and 4); a slave gets none.
TQV733P::TQV733P(const QString& name, TNamed* owner, int index, Epanel_Variant panelVariant,
                 const TFirmwareCfg& configuration, EpanelNet_Type networkRole)
    : TQVPanel(name, owner, index, Epanel_Type::ptQV733, networkRole,
               /*numLogicLoops*/ panelVariant == Epanel_Variant::pvQV763 ? 1 : 2,
               /*numZones*/ panelVariant == Epanel_Variant::pvQV763 ? 64 : 128,
               /*numOutputs*/ panelVariant == Epanel_Variant::pvQV763 ? 18 : 20,
               /*numComms*/ 2, /*numFws*/ 7, /*numBatteries*/ 2, /*numUsers*/ 2, /*numLanguages*/ 2,
               /*numDelays*/ 5, /*numEvents*/ 46,
               /*numSlaves*/ IsMaster(networkRole) ? 7 : 0, /*numRepeaters*/ IsMaster(networkRole) ? 8 : 0,
               /*numMFIs*/ IsMaster(networkRole) ? 4 : 0, /*numSetNXBThresholds*/ 4),
      FPanelVariant(panelVariant)
{
    // The mapper uses the application's configured language, so the default texts follow it.
    SetDataMapper(MakeDataMapper(CoreServices().AppData().config.Language, panelVariant, configuration));

    SetProductCode(0x55B0);
    SetStbyCurrent_mA(250.0);
    SetAlarmCurrent_mA(250.0);
    // The channel looks for a USB port of the "Tavrin" driver first.
    LinkParts().SelectDefaultPort(QStringLiteral("Tavrin"));

    CreateFirmwares(kFirmwares, configuration.Version().AsString());
    CreateNetworkDevices(kNetworkDeviceCurrents);

    const SLoopDeviceSet_Type devices = configuration.SetOfAvailableLoopDevices();
    // Each loop gets the same set of loop devices that the firmware configuration allows.
    for (quint8 i = 0; i < LOGICAL_LOOPS_NUM(); ++i)
        SetRawLoop(std::make_unique<TQV7n3LogicLoop>(QStringLiteral("Loop %1").arg(i + 1), this, i, devices), i);

    // The PSTN dialler fills communicator slot 0 and the IP communicator slot 1; neither has its
    // own power supply.
    auto pstn = std::make_unique<TQV733Pstn>(QStringLiteral("QV733PSTN"), this, 0, Epanel_Type::ptQV733);
    pstn->SetHasOwnPwrSupply(false);
    SetRawCommunicator(0, std::move(pstn));
    auto ip = std::make_unique<TQV733IP>(QStringLiteral("QV733IP"), this, 1);
    ip->SetHasOwnPwrSupply(false);
    SetRawCommunicator(1, std::move(ip));

    for (quint16 i = 0; i < ZONES_NUM(); ++i) {
        // Zone names count from 1 while indexes count from 0: index 0 is "Zone 1".
        auto zone = std::make_unique<TQVZone>(QStringLiteral("Zone %1").arg(i + 1), this, i);
        zone->SetAtDefault();
        SetRawZone(i, std::move(zone));
    }

    // VEM183R62 is the only supply that can be installed, and it is also the default.
    SetInstallablePsus({EpanelPsu_Type::pstVEM183R62});
    SetPowerSupply(MakePsu(EpanelPsu_Type::pstVEM183R62, QStringLiteral("Default Psu")));
    SetHasOwnPwrSupply(true);
    SetBatteryStbyTime_H(72);
    SetBatteryAlarmTime_M(30);
    SetBatterySize_Ah(23);
    SetAuxStbyLoad_mA(0.0);
    SetAuxAlarmLoad_mA(2500.0);
    for (quint8 i = 0; i < NUM_BATTERIES(); ++i)
        SetBattery(i, std::make_unique<TAK35190>(QStringLiteral("Default battery %1").arg(i), this, i));

    // CreateOutputs reads FPanelVariant, which the initializer list set before the body runs.
    CreateOutputs();

    CreateDelays();
    CreateUsers(kUsers);

    SetActiveLanguage(0);
    Languages() = {QStringLiteral("Italiano"), QStringLiteral("English")};

    CreateEvents();

    CreateNxbThresholdSets();
}

void TQV733P::CreateOutputs()
{
    const std::vector<SPanelOutputRow> rows = OutputRows(FPanelVariant);
    // The loop stops at whichever is shorter, the row list or the output count.
    for (std::size_t slot = 0; slot < rows.size() && slot < OUTPUTS_NUM(); ++slot) {
        const SPanelOutputRow& row = rows[slot];
        SetRawOutput(static_cast<quint8>(slot),
                     std::make_unique<TQVPanelOut>(QStringLiteral("Default Panel Output name"), this, static_cast<int>(slot),
                                                   4, 3, row.kind, row.terminal, true, row.programmable, row.label));
    }
}

// 16 PSTN panel events, 7 PSTN network events, 16 IP panel events and 7 IP network events fill
// positions 0 to 45, all 46 events.
void TQV733P::CreateEvents()
{
    using C = EPanelCommunicator_Type;
    quint16 position = 0;
    // The PSTN dialler plays voice messages 2, 3 and 4 for its own alarm, fault and logic fault.
    for (quint8 subtype = 1; subtype <= 16; ++subtype) {
        // Subtype 1 gets message 2 and subtype 3 gets 4; subtypes 4 to 16 get 0.
        const quint8 voiceMessage = subtype <= 3 ? static_cast<quint8>(subtype + 1) : 0;
        SetRawEvent(position++, MakePanelEvent(C::pcPSTN, subtype, EEventCodes::WithCodes, voiceMessage, this));
    }
    for (quint8 subtype = 0; subtype <= 6; ++subtype)
        SetRawEvent(position++, MakeNetworkEvent(C::pcPSTN, subtype, QStringLiteral("PstnNetEvent  %1").arg(subtype), this));
    for (quint8 subtype = 1; subtype <= 16; ++subtype)
        SetRawEvent(position++, MakePanelEvent(C::pcIP, subtype, EEventCodes::TriggerOnly, 0, this));
    for (quint8 subtype = 0; subtype <= 6; ++subtype)
        SetRawEvent(position++, MakeNetworkEvent(C::pcIP, subtype, QStringLiteral("IpNetEvent  %1").arg(subtype), this));
}

bool TQV733P::DecodeLogEvent(const TLogEntry* entry, TLogColumns& texts) const
{
    // The decoder reads the panel through a log view built on this panel.
    return DecodeQv733LogEvent(entry, TQVPanelLogView(*this), LogTexts(), texts);
}

bool TQV733P::IsClearLogEvent(const TLogEntry* entry) const
{
    // A null entry throws before IsClearRecord would dereference it.
    if (entry == nullptr)
        throw QvException(QStringLiteral("TQV733P.IsClearLogEvent nil event parameter"));
    return IsClearRecord(*entry);
}
