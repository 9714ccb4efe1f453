/*
 * Builds the QV736 panel: always a network master with one loop, 32 zones, 6 outputs and 10 users.
 * Parts are created in a fixed order, and variant settings come last. Product code and power
 * supply type set at construction are what PanelVariant later reads back. The Netherlands country
 * code changes the sounder circuit's silencing and the default alarm tone.
 */
#include "panel_model/panel/qv736p.h"

#include "common/settings/application_configuration.h"
#include "common/settings/core_services.h"
#include "common/settings/qv_exception.h"
#include "common/text/language_mngr.h"
#include "panel_model/catalogue/firmware_cfg.h"
#include "panel_model/catalogue/panel_cfg.h"
#include "panel_model/catalogue/panel_variant_cfg.h"
#include "panel_model/communicators/qv733_ip.h"
#include "panel_model/communicators/qv733_pstn.h"
#include "panel_model/communicators/qv733_pstn_add_bk_entry.h"
#include "panel_model/devices/qv_736_logic_loop.h"
#include "panel_model/log/qv736_log_decoder.h"
#include "panel_model/log/qv_panel_log_view.h"
#include "panel_model/panel/power_models.h"
#include "panel_model/panel/qv_panel_defaults.h"
#include "panel_model/panel/qv_panel_out.h"
#include "panel_model/panel/qv_zone.h"

namespace {
constexpr quint16 kProductCode = 0x78B0;
constexpr quint16 kProductCodeNE = 0x78C0;
constexpr std::int32_t kNetherlands = 528;
// At or above this battery size, a VEM72R62 panel's loop current limit drops from 400 to 200 mA.
constexpr quint8 kLargeBatteries_Ah = 38;

// What the panel sets on an output after creating it.
enum class EOutputSetting { None, SilenceableOnAlarm, NotSilenceableOnAlarm, SilenceableOnFault };

struct SOutputRow {
    SPanelOutputRow output;
    EOutputSetting setting;
};

const SPanelFirmwareRow kFirmwares[] = {
    {"MAIN_CONTROLLER", EMcuId_Type::mfMAIN_CTRL},
    {"AUXILIARY_CNTRLR", EMcuId_Type::mfAUX},
};

constexpr SNetworkDeviceCurrents kNetworkDeviceCurrents = {.repeaterStby_mA = 20.0, .repeaterAlarm_mA = 80.0,
                                                           .mfiStby_mA = 20.0, .mfiAlarm_mA = 20.0};

const SPanelUserRow kUsers[] = {
    {"Installer #0", EPanelUser_Type::puINSTALLER, true, "39472"},
    {"User #0", EPanelUser_Type::puNORMAL, true, "57183"},
    {"Installer #1", EPanelUser_Type::puINSTALLER, false, "36071"},
    {"User #1", EPanelUser_Type::puNORMAL, false, "48573"},
    {"User #2", EPanelUser_Type::puNORMAL, false, "69204"},
    {"User #3", EPanelUser_Type::puNORMAL, false, "67431"},
    {"User #4", EPanelUser_Type::puNORMAL, false, "92746"},
    {"User #5", EPanelUser_Type::puNORMAL, false, "71529"},
    {"User #6", EPanelUser_Type::puNORMAL, false, "94052"},
    {"User #7", EPanelUser_Type::puNORMAL, false, "83152"},
};

// The default names of the voice messages that the panel plays for its own events.
const char* const kVoiceMessages[] = {"Header", "Alarm", "Fault", "Logic Fault", "Delay to Alarm", "Warning", "Walk test"};

// Reads the configured ISO 3166 numeric code at every call; 528 is the code compared.
bool IsNetherlands()
{
    return CoreServices().AppData().config.Iso3166CountryCode == kNetherlands;
}
} // namespace

// A QV736 is always a master with no slave panels, and it has 4 repeater and 4 MFI slots.
TQV736P::TQV736P(const QString& name, TNamed* owner, int index, Epanel_Variant panelVariant,
                 const TFirmwareCfg& configuration)
    : TQVPanel(name, owner, index, Epanel_Type::ptQV736, EpanelNet_Type::pntMASTER, /*numLogicLoops*/ 1,
               /*numZones*/ 32, /*numOutputs*/ 6, /*numComms*/ 2, /*numFws*/ 2, /*numBatteries*/ 2, /*numUsers*/ 10,
               /*numLanguages*/ 2, /*numDelays*/ 5, /*numEvents*/ 25, /*numSlaves*/ 0, /*numRepeaters*/ 4,
               /*numMFIs*/ 4, /*numSetNXBThresholds*/ 4)
{
    SetRawPanelId(EBrand_Type::pbQUORVANTA, "0000");

    // With these two flags set, the mapper adds the zone number to zone labels and the entry
    // number to address book labels.
    auto mapper = MakeDataMapper(CoreServices().AppData().config.Language, panelVariant, configuration);
    mapper->AddZoneNumberToLabel = true;
    mapper->AddAbEntryNumberToLabel = true;
    SetDataMapper(std::move(mapper));

    // With no relevant panel configuration, the panel keeps the name it was given.
    if (const TPanelCfg* panelCfg = configuration.RelevantPanelConfig())
        SetName(panelCfg->name());
    // Variants up to pvQV736G by ordinal get the standard code and pvQV736NE the NE code. Any
    // other variant keeps whatever code the base class holds.
    if (EnumOrdinal(panelVariant) <= EnumOrdinal(Epanel_Variant::pvQV736G))
        SetProductCode(kProductCode);
    else if (panelVariant == Epanel_Variant::pvQV736NE)
        SetProductCode(kProductCodeNE);
    SetStbyCurrent_mA(115.0);
    SetAlarmCurrent_mA(175.0);
    // The channel looks first for a USB port of the "QuorVanta QV736" driver.
    LinkParts().SelectDefaultPort(QStringLiteral("QuorVanta QV736"));

    CreateFirmwares(kFirmwares, configuration.Version().AsString());
    CreateNetworkDevices(kNetworkDeviceCurrents);

    SetRawLoop(std::make_unique<TQV736LogicLoop>(QStringLiteral("Loop 1"), this, 0, configuration.SetOfAvailableLoopDevices()), 0);

    CreateCommunicators();

    for (quint16 i = 0; i < ZONES_NUM(); ++i) {
        // Zone labels are the mapper's default label plus a 1-based number.
        auto zone = std::make_unique<TQVZone>(DataMapper().ZoneDefaultLabel + u' ' + QString::number(i + 1), this, i);
        zone->SetAtDefault();
        SetRawZone(i, std::move(zone));
    }

    CreatePowerParts(panelVariant, configuration);
    CreateOutputs();

    CreateDelays();
    CreateUsers(kUsers);

    SetActiveLanguage(0);
    if (panelVariant == Epanel_Variant::pvQV736E || panelVariant == Epanel_Variant::pvQV736G)
        Languages() = {QStringLiteral("Italiano"), QStringLiteral("English")};
    else if (panelVariant == Epanel_Variant::pvQV736NE)
        Languages() = {QStringLiteral("English"), QStringLiteral("Espanol")};

    CreateEvents();

    CreateNxbThresholdSets();

    auto message = std::make_unique<TScreenSaverMsg>(QStringLiteral("ScreenSaverMessage"), this);
    // The message uses 4 lines, 40 characters on each main line and 20 on each extra line.
    message->SetDefaultLines(DataMapper(), 4, 40, 20);
    SetScreenSaverMsg(std::move(message));
    // The variant options write into the options object, so they come after every other part.
    SetVariantOptions(panelVariant, configuration);
}

void TQV736P::CreateCommunicators()
{
    auto pstn = std::make_unique<TQV733Pstn>(QStringLiteral("PSTN_EMBEDDED"), this, 0, Epanel_Type::ptQV736);
    pstn->SetHasOwnPwrSupply(true);
    const QString label = DataMapper().AddressBookEntryDefaultLabel;
    // Address book entries count from 1. An Entry call that returns null is skipped, so that entry
    // keeps its name.
    for (int number = 1; number <= pstn->NUM_ENTRIES_ADDRESS_BOOK(); ++number) {
        if (TQV733PstnAddBkEntry* entry = pstn->Entry(number))
            entry->SetName(label + u' ' + QString::number(number));
    }
    const TlanguageMngr& console = CoreServices().langMngr();
    // The first seven voice messages are named through the console language manager's
    // CaricaStringa, keyed by the English default names. Any message from index 7 onward gets the
    // address book label instead.
    for (std::size_t i = 0; i < pstn->VoiceMessages().size(); ++i) {
        const bool ownName = i < std::size(kVoiceMessages);
        pstn->VoiceMessages()[i]->SetName(ownName ? console.CaricaStringa(QLatin1StringView(kVoiceMessages[i])) : label);
    }
    SetRawCommunicator(0, std::move(pstn));
    auto ip = std::make_unique<TQV733IP>(QStringLiteral("QV733IP"), this, 1);
    ip->SetHasOwnPwrSupply(false);
    SetRawCommunicator(1, std::move(ip));
}

void TQV736P::CreatePowerParts(Epanel_Variant panelVariant, const TFirmwareCfg& configuration)
{
    // With no relevant panel configuration, no supply is installable and no default supply is
    // made.
    const TPanelCfg* panelCfg = configuration.RelevantPanelConfig();
    SQVPsuSet_Type installable;
    if (panelCfg != nullptr) {
        for (const auto& [type, displayName] : panelCfg->AvailablePowerSupplyUnits())
            installable.insert(type);
    }
    SetInstallablePsus(installable);
    const TPanelVariantCfg* variantCfg = panelCfg ? panelCfg->GetPanelVariantCfg(panelVariant) : nullptr;
    // A default supply needs both the panel configuration and the variant's own configuration.
    std::unique_ptr<TQVPsu> supply = variantCfg ? MakePsu(variantCfg->DefaultPsu(), QStringLiteral("Default Psu")) : nullptr;
    // Without a default supply the panel is marked as having no power supply of its own, and none
    // is set.
    SetHasOwnPwrSupply(supply != nullptr);
    if (supply)
        SetPowerSupply(std::move(supply));
    SetBatteryStbyTime_H(72);
    SetBatteryAlarmTime_M(30);
    SetBatterySize_Ah(23);
    SetAuxStbyLoad_mA(0.0);
    SetAuxAlarmLoad_mA(500.0);
    // The installable battery types are capacities in Ah (7, 12, 38). The installed type and both
    // default batteries are the 7 Ah TAK3590.
    SetInstallableBatteries({7, 12, 38});
    SetInstalledBatteryType(7);
    for (quint8 i = 0; i < NUM_BATTERIES(); ++i)
        SetBattery(i, std::make_unique<TAK3590>(QStringLiteral("Default battery %1").arg(i), this, i));
}

void TQV736P::CreateOutputs()
{
    using K = EpanelOutput_Type;
    using S = EOutputSetting;
    // Six rows match the six outputs; a row's position becomes its slot and index.
    const SOutputRow rows[] = {
        {{QStringLiteral("SC1"), K::potNAC, 0, false}, S::SilenceableOnAlarm},
        {{QStringLiteral("SC2"), K::potNAC, 2, true}, S::None},
        {{QStringLiteral("OC1"), K::potOC, 1, true}, S::None},
        {{QStringLiteral("OC2"), K::potOC, 2, true}, S::None},
        {{QStringLiteral("FIRE"), K::potDRY_RELAY, 1, true}, S::NotSilenceableOnAlarm},
        {{QStringLiteral("FAULT"), K::potDRY_RELAY, 2, false}, S::SilenceableOnFault},
    };
    const QString name = DataMapper().OutputDefaultLabel;
    quint8 slot = 0;
    for (const SOutputRow& row : rows) {
        auto output = std::make_unique<TQVPanelOut>(name, this, slot, 4, 3, row.output.kind, row.output.terminal, true,
                                                    row.output.programmable, row.output.label);
        // Only the three outputs with a setting are changed; the rest keep the defaults of
        // TQVPanelOut.
        switch (row.setting) {
        case S::SilenceableOnAlarm:
            output->Silenceable = true;
            output->OptionsPanel().Alarm = true;
            break;
        case S::NotSilenceableOnAlarm:
            output->Silenceable = false;
            output->OptionsPanel().Alarm = true;
            break;
        case S::SilenceableOnFault:
            output->Silenceable = true;
            output->OptionsPanel().Fault = true;
            break;
        case S::None:
            break;
        }
        // slot goes from 0 to 5 in row order, so slot 1 is SC2.
        SetRawOutput(slot++, std::move(output));
    }
    // The Dutch sounder circuit 2 keeps sounding when the panel is silenced.
    if (IsNetherlands())
        GetOutputBySlot(1)->Silenceable = false;
}

// PSTN subtypes 4 to 16 give 13 events and IP subtypes 4 to 15 give 12, filling all 25 positions.
void TQV736P::CreateEvents()
{
    using C = EPanelCommunicator_Type;
    quint16 position = 0;
    for (quint8 subtype = 4; subtype <= 16; ++subtype)
        SetRawEvent(position++, MakePanelEvent(C::pcPSTN, subtype, EEventCodes::WithCodes, 0, this));
    for (quint8 subtype = 4; subtype <= 15; ++subtype)
        SetRawEvent(position++, MakePanelEvent(C::pcIP, subtype, EEventCodes::TriggerOnly, 0, this));
}

void TQV736P::SetVariantOptions(Epanel_Variant panelVariant, const TFirmwareCfg& configuration)
{
    TQVPanelOptions& options = Options();
    // NE panels get three reminders, the first enabled at 08:00, and re-activation on any alarm.
    // They return before the sounder settings, which NE never gets.
    if (panelVariant == Epanel_Variant::pvQV736NE) {
        for (int i = 0; i < 3; ++i) {
            auto reminder = std::make_unique<TReminderTime>(QStringLiteral("ReminderTime%1").arg(i + 1), &options, i);
            reminder->SetAtDefault();
            options.AddReminderTime(std::move(reminder));
        }
        TReminderTime& first = *options.ResoundAndRetransmitTimes().front();
        first.Enabled = true;
        first.Hours = 8;
        first.Minutes = 0;
        options.ReActivationOnNewAlarm = EResoundModeOnNewAlarm::rmANY_ALARM;
        return;
    }
    const bool sounderSettings = panelVariant == Epanel_Variant::pvQV736E || panelVariant == Epanel_Variant::pvQV736G;
    // Only E and G panels get sounder settings, and only when the firmware version compares at or
    // above "1.12.x"; otherwise the option defaults stay.
    if (!sounderSettings || configuration.Version().compareTo(QStringLiteral("1.12.x")) < 0)
        return;
    options.PulseOnDetectorAlarm = false;
    options.PulseOnPrealarm = false;
    options.PulseOnWarning = true;
    // Dutch installations use the slow whoop for alarm and prealarm and the rest the 7 Hz fast
    // sweep; warnings always use the two-tone.
    const auto alarmTone = IsNetherlands() ? ESonavireTone_Type::stDUTCH_SLOW_WHOOP : ESonavireTone_Type::st7HZ_FAST_SWEEP;
    // Volumes are indexes into the device's volume table: 1 for the sounder line and 3 for the
    // bases.
    constexpr quint8 kSounderLineVolume = 1;
    constexpr quint8 kBaseVolume = 3;
    const auto set = [](TSound& sound, ESonavireTone_Type tone, quint8 volume) {
        // Every sound blinks at normal frequency and keeps its own blink intensity.
        sound = {tone, volume, /*Blink*/ true, /*BlinkAtHighFreq*/ false, sound.BlinkIntensity};
    };
    set(options.SonavireSndAlarm, alarmTone, kSounderLineVolume);
    set(options.SonavireSndPrealarm, alarmTone, kSounderLineVolume);
    set(options.SonavireSndWarning, ESonavireTone_Type::st2TONE, kSounderLineVolume);
    set(options.AvBaseSndAlarm, alarmTone, kBaseVolume);
    set(options.AvBaseSndPrealarm, alarmTone, kBaseVolume);
    set(options.AvBaseSndWarning, ESonavireTone_Type::st2TONE, kBaseVolume);
}

// The variant is read back from the panel's state: the NE product code first, then the supply
// type. VEM46R62 gives E, VEM72R62 gives G, and any other type throws.
Epanel_Variant TQV736P::PanelVariant() const
{
    if (ProductCode() == kProductCodeNE)
        return Epanel_Variant::pvQV736NE;
    switch (PowerSupplyType()) {
    case EpanelPsu_Type::pstVEM46R62: return Epanel_Variant::pvQV736E;
    case EpanelPsu_Type::pstVEM72R62: return Epanel_Variant::pvQV736G;
    default: throw QvException(QStringLiteral("TQV736P.GetPanelVariant: Unknown panel variant"));
    }
}

// A VEM46R62 panel allows 200 mA. A VEM72R62 panel allows 400 mA below 38 Ah of battery and 200 mA
// from 38 Ah up; the default 23 Ah gives 400. Any other supply uses the base class limit.
qint32 TQV736P::MaxLogicLoopCurrent_mA() const
{
    switch (PowerSupplyType()) {
    case EpanelPsu_Type::pstVEM46R62: return 200;
    case EpanelPsu_Type::pstVEM72R62: return BatterySize_Ah() < kLargeBatteries_Ah ? 400 : 200;
    default: return TQVPanel::MaxLogicLoopCurrent_mA();
    }
}

bool TQV736P::DecodeLogEvent(const TLogEntry* entry, TLogColumns& texts) const
{
    // The decoder reads the panel through a log view built on this panel.
    return DecodeQv736LogEvent(entry, TQVPanelLogView(*this), LogTexts(), texts);
}

bool TQV736P::IsClearLogEvent(const TLogEntry* entry) const
{
    // A null entry throws before IsClearRecord would dereference it.
    if (entry == nullptr)
        throw QvException(QStringLiteral("TQV736P.IsClearLogEvent nil event parameter"));
    return IsClearRecord(*entry);
}
