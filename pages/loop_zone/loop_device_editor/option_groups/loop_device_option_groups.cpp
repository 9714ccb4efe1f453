/*
 * Builds and drives the Options tab of the loop-device editor. The constructor binds each group
 * box's controls to device getters and setters, one multi-object binding per box in bindings_.
 * ComputeVisibility picks the groups and controls shown for the devices. DataToForm refills the
 * fixed-value lists and lets the bindings of shown groups fill them, and FormToData writes back
 * through the bindings of groups on screen. Handlers change devices or neighbouring lists, then
 * send the whole editor through the hooks the manager sets. first_ and zoneList_, set in
 * DataToForm and CaricaLingua, are read by the bindings' choice builders.
 */
#include "pages/loop_zone/loop_device_editor/option_groups/loop_device_option_groups.h"

#include "app/page_framework/control_state.h"
#include "app/pictures/gui_shared.h"
#include "app/widgets/combo_box_helpers.h"
#include "common/presentation/translated_message_dlg.h"
#include "common/settings/qv_exception.h"
#include "common/text/translated.h"
#include "pages/loop_zone/loop_device_editor/frame_loop_device.h"
#include "pages/loop_zone/loop_device_editor/option_groups/detection_writes.h"
#include "pages/loop_zone/loop_device_editor/option_groups/door_time_keeper.h"
#include "pages/loop_zone/loop_device_editor/option_groups/nxb_thresholds_grid.h"
#include "pages/loop_zone/loop_device_editor/option_groups/option_group_rules.h"
#include "panel_model/catalogue/cfg_db.h"
#include "panel_model/catalogue/firmware_cfg.h"
#include "panel_model/catalogue/panel_cfg.h"
#include "panel_model/channels/qv_co_input_channel.h"
#include "panel_model/channels/qv_heat_input_channel.h"
#include "panel_model/channels/qv_smoke_input_channel.h"
#include "panel_model/devices/qv_detector_device.h"
#include "panel_model/devices/qv_in_out_device.h"
#include "panel_model/devices/qv_io_nxb322.h"
#include "panel_model/devices/qv_io_vkh322.h"
#include "panel_model/devices/qv_loop_device.h"
#include "panel_model/devices/qv_out_mod_device.h"
#include "panel_model/options/qv_threshold_set.h"
#include "panel_model/panel/qv_mcu_firmware.h"
#include "panel_model/panel/qv_panel.h"
#include "panel_model/panel/qv_panel_out.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
using Form = TOptionGroupsForm;

// Each table is indexed by enum value, with entry i naming value i, so its order must follow the
// enumeration.
const char* const kAlgorithmCaptions[] = {"None", "A1R", "A2S", "CR", "Disabled", "Default", "Enhanced", "Universal", "High Immunity"};
const char* const kSensitivityCaptions[] = {"None", "Low", "Normal", "High", "Korvexalon"};
const char* const kBaseCaptions[] = {"None", "Standard", "Isolator", "Relay", "Sounder", "Addressable"};
// The detector's protocol names of these algorithms are never translated.
bool UntranslatedAlgorithm(int value)
{
    // Values 1 to 3 show as the literal names A1R, A2S and CR in every language.
    return value >= 1 && value <= 3;
}

// These helpers use a reference dynamic_cast, which throws std::bad_cast for a device of another
// kind. A binding that uses them must only run for devices of that kind. The const_cast lets
// getters and setters share one helper.
TQVDetectorDevice& Detector(const TQVLoopDevice& device)
{
    return const_cast<TQVDetectorDevice&>(dynamic_cast<const TQVDetectorDevice&>(device));
}
TQVIOVKH322& Vkh(const TQVLoopDevice& device)
{
    return const_cast<TQVIOVKH322&>(dynamic_cast<const TQVIOVKH322&>(device));
}
TQVIONXB322& Nxb(const TQVLoopDevice& device)
{
    return const_cast<TQVIONXB322&>(dynamic_cast<const TQVIONXB322&>(device));
}

// Gives nullptr for any kind other than smoke, heat and carbon monoxide.
TQVInputChannel* Channel(const TQVLoopDevice& device, EInputChannel_Type kind)
{
    const TQVDetectorDevice& detector = Detector(device);
    switch (kind) {
    case EInputChannel_Type::ictSMOKE: return detector.SmokeChannel();
    case EInputChannel_Type::ictHEAT: return detector.HeatChannel();
    case EInputChannel_Type::ictCARBON_MONOXIDE: return detector.CoChannel();
    default: return nullptr;
    }
}

// One detection list: an algorithm or sensitivity of a channel kind by day or by night.
struct SDetectionList {
    QComboBox* Form::* combo;
    QGroupBox* Form::* group;
    EInputChannel_Type kind;
    bool day;
    bool sensitivity;
};
using enum EInputChannel_Type;
// BindValues starts a new binding whenever the group changes, so the rows of one group must stay
// adjacent. ComputeEnablings finds a sensitivity row's algorithm row by kind and period, so each
// sensitivity row needs a matching algorithm row.
const SDetectionList kDetectionLists[] = {
    {&Form::cmbHeatDayAlg, &Form::gbHeat, ictHEAT, true, false},
    {&Form::cmbHeatNightAlg, &Form::gbHeat, ictHEAT, false, false},
    {&Form::cmbSmkDayAlg, &Form::gbSmoke, ictSMOKE, true, false},
    {&Form::cmbSmkNightAlg, &Form::gbSmoke, ictSMOKE, false, false},
    {&Form::cmbSmkSensDay, &Form::gbSmoke, ictSMOKE, true, true},
    {&Form::cmbSmkSensNight, &Form::gbSmoke, ictSMOKE, false, true},
    {&Form::cmbCoDayAlg, &Form::gbCarbonMonoxide, ictCARBON_MONOXIDE, true, false},
    {&Form::cmbCoNightAlg, &Form::gbCarbonMonoxide, ictCARBON_MONOXIDE, false, false},
    {&Form::cmbCoSensDay, &Form::gbCarbonMonoxide, ictCARBON_MONOXIDE, true, true},
    {&Form::cmbCoSensNight, &Form::gbCarbonMonoxide, ictCARBON_MONOXIDE, false, true},
};

// Reads the sensitivity or algorithm of the row's period as an int.
int ListValue(const TQVInputChannel& channel, const SDetectionList& list)
{
    if (list.sensitivity)
        return static_cast<int>(list.day ? channel.SensitivityDay() : channel.SensitivityNight());
    return static_cast<int>(list.day ? channel.IcAlgorithmDay() : channel.IcAlgorithmNight());
}

// Through the channel's setter, and only a changed value: the setters rewrite threshold
// tables, which a value merely shown must keep.
void WriteListValue(TQVInputChannel& channel, const SDetectionList& list, int value)
{
    if (ListValue(channel, list) == value)
        return;
    if (list.sensitivity) {
        const auto sensitivity = static_cast<EInputSensitivity_Type>(value);
        list.day ? channel.SetSensitivityDay(sensitivity) : channel.SetSensitivityNight(sensitivity);
    } else {
        const auto algorithm = static_cast<EInputAlgorithm_Type>(value);
        list.day ? channel.SetIcAlgorithmDay(algorithm) : channel.SetIcAlgorithmNight(algorithm);
    }
}

// Items keep the set's value order, with the enum value as data and the caption function's text.
template <class E>
QList<ChoiceItem> Choices(const EnumSet<E>& set, const std::function<QString(E)>& caption)
{
    QList<ChoiceItem> items;
    for (const E value : set.values())
        items.append({static_cast<int>(value), caption(value)});
    return items;
}

// Signals are blocked so the removal reports no change. A value not in the list is ignored.
void RemoveChoice(QComboBox* combo, int value)
{
    const QSignalBlocker quiet(combo);
    const int item = combo->findData(value);
    if (item < 0)
        return;
    // A removed selection leaves the list undecided rather than on a neighbour nobody chose.
    const bool selected = combo->currentIndex() == item;
    combo->removeItem(item);
    if (selected)
        combo->setCurrentIndex(-1);
}

// With items, the first one is selected. With none, the list is left undecided (-1).
void FillList(QComboBox* combo, const QList<ChoiceItem>& items)
{
    const QSignalBlocker quiet(combo);
    combo->clear();
    for (const ChoiceItem& item : items)
        AddDrawableItem(combo, item.caption, item.value);
    combo->setCurrentIndex(items.isEmpty() ? -1 : 0);
}

// Builds a writer that casts the device to Device and sets the bool member. The cast throws for a
// device of another kind.
template <class Device, class Member>
std::function<void(TQVLoopDevice&, bool)> SetFlag(Member Device::* member)
{
    return [member](TQVLoopDevice& d, bool on) { dynamic_cast<Device&>(d).*member = on; };
}
} // namespace

// Bindings are set up once here and filled for each selection in DataToForm. doorTime_ watches the
// door time box and sends Enter's focus to the VKH group.
TLoopDeviceOptionGroups::TLoopDeviceOptionGroups(TFrameLoopDevice& editor)
    : editor_(editor),
      form_(editor.tabPages[TFrameLoopDevice::kOptionsPage], editor.TabLayout(TFrameLoopDevice::kOptionsPage)),
      doorTime_(std::make_unique<TDoorTimeKeeper>(*form_.seDoorMonitoringTime, *form_.gbVKH))
{
    BindValues();
}

TLoopDeviceOptionGroups::~TLoopDeviceOptionGroups() = default;

QString TLoopDeviceOptionGroups::Tr(const char* english) const
{
    return ::Tr(editor_.LinkedLang(), english);
}

QList<TQVLoopDevice*> TLoopDeviceOptionGroups::Devices() const
{
    return editor_.LinkedDevices();
}

bool TLoopDeviceOptionGroups::Shown(const QWidget* control) const
{
    return IsShownOnForm(control);
}

void TLoopDeviceOptionGroups::BindValues()
{
    const QString multiple = ::Tr(editor_.LinkedLang(), "Multiple Sources");
    // group() appends a binding for a box and returns it. Each returned reference is used only
    // until the next group() call, which appends again.
    const auto group = [this, &multiple](QGroupBox* box) -> TMultiObjectBinding<TQVLoopDevice>& {
        bindings_.push_back({box, TMultiObjectBinding<TQVLoopDevice>(multiple)});
        return bindings_.back().binding;
    };
    // Used for checks whose click handlers write the devices themselves.
    const auto noWrite = [](TQVLoopDevice&, bool) {};

    TMultiObjectBinding<TQVLoopDevice>& standard = group(form_.gbStandard);
    standard.BindCheck(form_.chkBlinkingLed, &TQVLoopDevice::LedBlinking, &TQVLoopDevice::SetLedBlinking);
    // Zone choices are positions in zoneList_, so 0 is the "None" entry prepended in CaricaLingua
    // and a device's DevZone is that position; for example, zone 3 is the panel's third zone.
    standard.BindChoice(
        form_.cmbZone, [](const TQVLoopDevice& d) { return static_cast<int>(d.DevZone()); },
        [](TQVLoopDevice& d, int zone) { d.SetDevZone(static_cast<std::uint16_t>(zone)); },
        [this](const TQVLoopDevice&) {
            QList<ChoiceItem> zones;
            for (qsizetype i = 0; i < zoneList_.size(); ++i)
                zones.append({static_cast<int>(i), zoneList_[i]});
            return zones;
        });
    // Compared only between devices that both have their own supply: any other shows as the first.
    const auto externalPower = [this](const TQVLoopDevice& d) {
        return d.HasOwnPwrSupply() && first_->HasOwnPwrSupply() ? d.ExtPwr() : first_->ExtPwr();
    };
    // Written only to input/output devices that have their own supply; every other device keeps
    // its value.
    standard.BindCheck(form_.chkExtPowre, externalPower, [](TQVLoopDevice& d, bool on) {
        if (dynamic_cast<TQVInOutDevice*>(&d) != nullptr && d.HasOwnPwrSupply())
            d.SetExtPwr(on);
    });
    // Offers only the subtypes that the device allows and that the closest firmware configuration
    // of the panel's main controller also lists. With no panel or no main-controller firmware the
    // list is empty.
    standard.BindChoice(
        form_.cmbSubtype, [](const TQVLoopDevice& d) { return static_cast<int>(d.Subtype()); },
        [](TQVLoopDevice& d, int value) { d.SetSubtype(static_cast<ELoopDeviceSub_Type>(value)); },
        [this](const TQVLoopDevice& d) {
            SLoopDeviceSubSet_Type offered;
            const TQVPanel* panel = editor_.ThePanel();
            const TQVMcuFirmware* main = panel != nullptr ? panel->GetQVFirmware(EMcuId_Type::mfMAIN_CTRL) : nullptr;
            const TFirmwareCfg* firmware =
                main != nullptr ? CfgDb().PanelCfg(panel->PanelType()).SearchClosestFirmware(panel->PanelVariant(), main->Version().AsString(u'.'))
                                : nullptr;
            for (const ELoopDeviceSub_Type subtype : d.AvailableSubtypes().values()) {
                if (firmware != nullptr && firmware->SetOfAvailableDeviceSubtypes().contains(subtype))
                    offered.insert(subtype);
            }
            return Choices<ELoopDeviceSub_Type>(offered, [](ELoopDeviceSub_Type s) { return CfgDb().AsString(s); });
        });
    // Shown only: their handlers write them at once.
    standard.BindCheck(form_.chkSetAsNacFire, &TQVLoopDevice::SetAsNacFire, noWrite);
    standard.BindCheck(form_.chkUsePanelSettings, &TQVLoopDevice::UsePanelSettings, noWrite);

    // All three checks go through Detector, so the processing group must only show for detectors.
    TMultiObjectBinding<TQVLoopDevice>& processing = group(form_.gbProcessing);
    processing.BindCheck(
        form_.chkUseZoneSettings, [](const TQVLoopDevice& d) { return Detector(d).Processing().UseZoneSettings; },
        [](TQVLoopDevice& d, bool on) { Detector(d).Processing().UseZoneSettings = on; });
    processing.BindCheck(
        form_.chkPrealarm, [](const TQVLoopDevice& d) { return Detector(d).Processing().EventDriven().Prealarm; },
        [](TQVLoopDevice& d, bool on) { Detector(d).Processing().EventDriven().Prealarm = on; });
    processing.BindCheck(
        form_.chkWarning, [](const TQVLoopDevice& d) { return Detector(d).Processing().EventDriven().Warning; },
        [](TQVLoopDevice& d, bool on) { Detector(d).Processing().EventDriven().Warning = on; });

    // Base captions are translated, with "None" as value 0.
    group(form_.gbBase).BindChoice(
        form_.cmbBase, [](const TQVLoopDevice& d) { return static_cast<int>(d.BaseType()); },
        [](TQVLoopDevice& d, int value) { d.SetBaseType(static_cast<ELoopDeviceBase_Type>(value)); },
        [this](const TQVLoopDevice& d) {
            return Choices<ELoopDeviceBase_Type>(d.AvailableBases(),
                                                 [this](ELoopDeviceBase_Type b) { return Tr(kBaseCaptions[static_cast<int>(b)]); });
        });

    // A binding starts whenever the group changes between rows. The two heat rows share gbHeat's
    // binding, the four smoke rows gbSmoke's, and the four CO rows gbCarbonMonoxide's.
    QGroupBox* current = nullptr;
    for (const SDetectionList& list : kDetectionLists) {
        if (form_.*list.group != current) {
            current = form_.*list.group;
            group(current);
        }
        bindings_.back().binding.BindChoice(
            form_.*list.combo, [list](const TQVLoopDevice& d) { return ListValue(*Channel(d, list.kind), list); },
            [list](TQVLoopDevice& d, int value) { WriteListValue(*Channel(d, list.kind), list, value); },
            [this, list](const TQVLoopDevice& d) {
                // Sensitivity choices come from the channel; algorithm choices come from the
                // detector for each kind and period.
                if (list.sensitivity)
                    return Choices<EInputSensitivity_Type>(Channel(d, list.kind)->AvailableSensitivities(), [this](EInputSensitivity_Type s) {
                        return Tr(kSensitivityCaptions[static_cast<int>(s)]);
                    });
                return Choices<EInputAlgorithm_Type>(Detector(d).GetChannelAvailableAlgorithms(list.kind, list.day), [this](EInputAlgorithm_Type a) {
                    const int value = static_cast<int>(a);
                    return UntranslatedAlgorithm(value) ? QString::fromLatin1(kAlgorithmCaptions[value]) : Tr(kAlgorithmCaptions[value]);
                });
            });
        // Drift compensation joins the smoke binding once, together with the smoke night
        // sensitivity row.
        if (list.kind == ictSMOKE && list.sensitivity && !list.day) {
            bindings_.back().binding.BindCheck(
                form_.chkDriftCompensation, [](const TQVLoopDevice& d) { return Detector(d).SmokeChannel()->DriftCompensation(); },
                [](TQVLoopDevice& d, bool on) { Detector(d).SmokeChannel()->SetDriftCompensation(on); });
        }
    }

    // Both period lists read the smoke algorithm, but writing goes through WriteKorvexalon, which
    // also tunes the CO channel.
    TMultiObjectBinding<TQVLoopDevice>& korvexalon = group(form_.gbKorvexalon);
    for (const bool day : {true, false}) {
        korvexalon.BindChoice(
            day ? form_.cmbKorvexalonDayAlg : form_.cmbKorvexalonNightAlg,
            [day](const TQVLoopDevice& d) {
                const TQVSmokeInputChannel& smoke = *Detector(d).SmokeChannel();
                return static_cast<int>(day ? smoke.IcAlgorithmDay() : smoke.IcAlgorithmNight());
            },
            [day](TQVLoopDevice& d, int value) { WriteKorvexalon(Detector(d), static_cast<EInputAlgorithm_Type>(value), day); },
            [this](const TQVLoopDevice& d) {
                return Choices<EInputAlgorithm_Type>(Detector(d).SmokeChannel()->AvailableAlgorithms(),
                                                     [this](EInputAlgorithm_Type a) { return Tr(kAlgorithmCaptions[static_cast<int>(a)]); });
            });
    }

    TMultiObjectBinding<TQVLoopDevice>& door = group(form_.gbVKH);
    // Input function choices come from first_, which DataToForm sets before any binding runs.
    door.BindChoice(
        form_.cmbInputFunction, [](const TQVLoopDevice& d) { return static_cast<int>(Vkh(d).InputFunctionMode()); },
        [](TQVLoopDevice& d, int value) {
            // The door modes reshape the inputs: only a changed mode is written.
            if (static_cast<int>(Vkh(d).InputFunctionMode()) != value)
                Vkh(d).SetInputFunctionMode(static_cast<EInputFunctionMode_Type>(value));
        },
        [this](const TQVLoopDevice&) {
            return Choices<EInputFunctionMode_Type>(Vkh(*first_).AvailableInputFunctionModes(), &InputFunctionModeAsString);
        });
    door.BindCheck(
        form_.chkLoopMonitoring, [](const TQVLoopDevice& d) { return Vkh(d).LoopSupervisionActive; },
        SetFlag<TQVIOVKH322>(&TQVIOVKH322::LoopSupervisionActive));
    door.BindChoice(
        form_.cmbDoorMonitoringEvent, [](const TQVLoopDevice& d) { return static_cast<int>(Vkh(d).EventDoorSupervision); },
        [](TQVLoopDevice& d, int value) { Vkh(d).EventDoorSupervision = static_cast<EGeneralEvent_Type>(value); },
        [](const TQVLoopDevice&) { return QList<ChoiceItem>{{etFAULT, u"Fault"_s}, {etWARNING, u"Warning"_s}}; });
    door.BindNumber(
        form_.seDoorMonitoringTime, [](const TQVLoopDevice& d) { return static_cast<double>(Vkh(d).DoorSupervisionTime_s); },
        [](TQVLoopDevice& d, double seconds) {
            // The value is rounded and clamped into 15-250 s before narrowing to a byte; for
            // example, 300 becomes 250 and 9.6 becomes 15.
            Vkh(d).DoorSupervisionTime_s = static_cast<std::uint8_t>(std::clamp(qRound(seconds), kDoorTimeMin_s, kDoorTimeMax_s));
        });

    TMultiObjectBinding<TQVLoopDevice>& nxb = group(form_.gbNXB);
    nxb.BindChoice(
        form_.cmbConnectedDeviceType, [](const TQVLoopDevice& d) { return static_cast<int>(Nxb(d).Configuration()); },
        [](TQVLoopDevice& d, int value) {
            // A configuration reshapes both inputs: only a changed one is written.
            if (static_cast<int>(Nxb(d).Configuration()) != value)
                Nxb(d).SetConfiguration(static_cast<EInputConnection_Type>(value));
        },
        [this](const TQVLoopDevice&) { return Choices<EInputConnection_Type>(Nxb(*first_).AvailableConfigurations(), &InputConnectionAsString); });
    // The value is the 0-based set index and the caption is 1-based, so set 0 shows as "1 - name".
    // With no panel the list is empty.
    nxb.BindChoice(
        form_.cmbThresholdsSet, [](const TQVLoopDevice& d) { return static_cast<int>(Nxb(d).ThresholdsSetIdx); },
        [](TQVLoopDevice& d, int position) { Nxb(d).ThresholdsSetIdx = static_cast<std::uint8_t>(position); },
        [this](const TQVLoopDevice&) {
            QList<ChoiceItem> sets;
            const TQVPanel* panel = editor_.ThePanel();
            for (int i = 0; panel != nullptr && i < panel->Num_NxbThresholdSets(); ++i) {
                const TQVThresholdSet* set = panel->GetNxbThreshold(static_cast<quint8>(i));
                sets.append({i, QString::number(i + 1) + u" - "_s + (set != nullptr ? set->name() : QString())});
            }
            return sets;
        });
    nxb.BindCheck(
        form_.chkAlarmVerification, [](const TQVLoopDevice& d) { return Nxb(d).AlarmVerificationActive; },
        SetFlag<TQVIONXB322>(&TQVIONXB322::AlarmVerificationActive));
    nxb.BindChoice(
        form_.cmbResetPeriod, [](const TQVLoopDevice& d) { return static_cast<int>(Nxb(d).ResetPeriod_s); },
        [](TQVLoopDevice& d, int seconds) { Nxb(d).ResetPeriod_s = static_cast<std::uint8_t>(seconds); },
        [](const TQVLoopDevice&) { return QList<ChoiceItem>{{5, u"5 s "_s}, {10, u"10 s "_s}, {15, u"15 s "_s}}; });
    // Bit 0 of the mask is channel 1 and bit 1 is channel 2. Starting from mask 0b10, checking
    // channel 1 gives 0b11, while unchecking channel 2 gives 0b00.
    for (const int bit : {0, 1}) {
        nxb.BindCheck(
            bit == 0 ? form_.chkInhibitCh1 : form_.chkInhibitCh2,
            [bit](const TQVLoopDevice& d) { return (Nxb(d).InhibitChannelsMask >> bit & 1) != 0; },
            [bit](TQVLoopDevice& d, bool on) {
                std::uint8_t& mask = Nxb(d).InhibitChannelsMask;
                mask = static_cast<std::uint8_t>(on ? mask | 1 << bit : mask & ~(1 << bit));
            });
    }
}

// Every connection has connections_ as its context, so all of them end when that object is
// destroyed.
void TLoopDeviceOptionGroups::AttachHandlers()
{
    const auto click = [this](QAbstractButton* box, void (TLoopDeviceOptionGroups::*handler)()) {
        QObject::connect(box, &QAbstractButton::clicked, &connections_, [this, handler] { (this->*handler)(); });
    };
    click(form_.chkSetAsNacFire, &TLoopDeviceOptionGroups::chkSetAsNacFireClick);
    click(form_.chkUsePanelSettings, &TLoopDeviceOptionGroups::chkUsePanelSettingsClick);
    click(form_.chkUseZoneSettings, &TLoopDeviceOptionGroups::chkUseZoneSettingsClick);
    click(form_.chkActUnitKeySafe, &TLoopDeviceOptionGroups::chkActUnitKeySafeClick);
    // Alarm verification only refreshes the enablings, which enable or disable the reset period.
    click(form_.chkAlarmVerification, &TLoopDeviceOptionGroups::ComputeEnablings);
    QObject::connect(form_.cmbInputFunction, &QComboBox::activated, &connections_, [this] { cmbInputFunctionChange(); });
    for (QComboBox* list : {form_.cmbConnectedDeviceType, form_.cmbThresholdsSet})
        QObject::connect(list, &QComboBox::activated, &connections_, [this] { NxbListChange(); });
    // Only algorithm lists get a change handler; sensitivity lists are written on the next save.
    for (const SDetectionList& list : kDetectionLists) {
        if (!list.sensitivity) {
            QComboBox* combo = form_.*list.combo;
            QObject::connect(combo, &QComboBox::activated, &connections_, [this, combo] { AlgorithmChanged(combo); });
        }
    }
    // A base change repaints the base picture, and the editor then shows or hides its Base tab.
    QObject::connect(form_.cmbBase, &QComboBox::activated, &connections_, [this] {
        PaintBase();
        if (hooks.editorComputeEnablings)
            hooks.editorComputeEnablings();
    });
    QObject::connect(form_.cmbSubtype, &QComboBox::activated, &connections_, [this] {
        if (hooks.subtypeChanged)
            hooks.subtypeChanged();
    });
}

void TLoopDeviceOptionGroups::CaricaLingua()
{
    form_.CaricaLingua(editor_.LinkedLang());
    const TQVPanel* panel = editor_.ThePanel();
    const TQVPanelOut* first = panel != nullptr ? panel->GetOutputBySlot(0) : nullptr;
    // The NAC fire caption names the terminal of the panel's output in slot 0, or is left blank
    // after "Set As" without one.
    form_.chkSetAsNacFire->setText(Tr("Set As") + u' ' + (first != nullptr ? first->TerminalLabel : QString()));
    // "None" is prepended, which moves the panel's zones to positions 1 and up to match the zone
    // binding.
    zoneList_ = panel != nullptr ? panel->CreateZonesList() : QStringList();
    zoneList_.prepend(Tr("None"));
    const QList<TQVLoopDevice*> devices = Devices();
    if (!devices.isEmpty())
        ShowKeySafeCaption(*devices.first());
}

void TLoopDeviceOptionGroups::ShowKeySafeCaption(const TQVLoopDevice& device)
{
    if (IsDoriType(device))
        form_.chkActUnitKeySafe->setText(Tr(device.DeviceType() == ELoopDevice_Type::dtROF322 ? "Key Safe" : "Activation Unit"));
}

void TLoopDeviceOptionGroups::ComputeVisibility()
{
    const QList<TQVLoopDevice*> devices = Devices();
    const TQVPanel* panel = editor_.ThePanel();
    if (devices.isEmpty() || panel == nullptr)
        return;
    // Every control is shown again first, so hiding starts from the full form rather than from the
    // previous selection's state.
    for (QGroupBox* group : form_.Groups())
        SetControlsVisible(group, true);
    SetControlsVisible(form_.gbNXBAlarmVerification, true);
    SetControlsVisible(form_.gbNXBInhibit, true);
    groupsShown_ = OptionGroupsShown(devices, *panel);
    for (QGroupBox* group : form_.Groups() + QList<QGroupBox*>{form_.gbNXBAlarmVerification, form_.gbNXBInhibit})
        group->setVisible(groupsShown_.contains(group->objectName()));
    // Controls are looked up by object name under the Options page; a name not found is ignored.
    for (const QString& name : OptionControlsHidden(devices, *panel, groupsShown_)) {
        if (QWidget* control = editor_.tabPages[TFrameLoopDevice::kOptionsPage]->findChild<QWidget*>(name))
            control->hide();
    }
}

void TLoopDeviceOptionGroups::FillLists()
{
    // Every list starts with all its values: a base list of a hidden base group shows "None".
    const auto captions = [this](const auto& english, const std::function<bool(int)>& untranslated) {
        QList<ChoiceItem> items;
        for (int value = 0; value < static_cast<int>(std::size(english)); ++value)
            items.append({value, untranslated(value) ? QString::fromLatin1(english[value]) : Tr(english[value])});
        return items;
    };
    const auto never = [](int) { return false; };
    // The Base list is fully translated. For algorithm lists only values 1 to 3 stay untranslated.
    FillList(form_.cmbBase, captions(kBaseCaptions, never));
    const QList<ChoiceItem> algorithms = captions(kAlgorithmCaptions, UntranslatedAlgorithm);
    const QList<ChoiceItem> sensitivities = captions(kSensitivityCaptions, never);
    for (const SDetectionList& list : kDetectionLists)
        FillList(form_.*list.combo, list.sensitivity ? sensitivities : algorithms);
    FillList(form_.cmbKorvexalonDayAlg, algorithms);
    FillList(form_.cmbKorvexalonNightAlg, algorithms);
}

void TLoopDeviceOptionGroups::DataToForm()
{
    const QList<TQVLoopDevice*> devices = Devices();
    if (devices.isEmpty())
        return;
    first_ = devices.first();
    // The lists are refilled on every call, so a choice that AlgorithmChanged removed comes back
    // on the next refill.
    FillLists();
    for (const SGroupBinding& group : bindings_) {
        // Groups not shown for the devices are not filled, so their casts never run on devices of
        // another kind.
        if (groupsShown_.contains(group.group->objectName()))
            group.binding.DataToForm(devices);
        // Beacon mode and the key-safe box are shown right after the standard group's binding.
        if (group.group == form_.gbStandard) {
            ShowBeaconMode(devices);
            ShowKeySafe(devices);
        }
    }
    // Prealarm and Warning are enabled only when zone settings show as off; a partial state
    // disables them too.
    for (QCheckBox* box : {form_.chkWarning, form_.chkPrealarm})
        box->setEnabled(form_.chkUseZoneSettings->checkState() == Qt::Unchecked);
    PaintBase();
    // The NXB enablings and the thresholds grid are updated only when that group shows.
    if (groupsShown_.contains(u"gbNXB"_s)) {
        ComputeEnablings();
        ShowThresholds();
    }
    // The sounder rows are refilled only while the sounder group shows.
    if (groupsShown_.contains(u"gbSounder"_s) && hooks.redisplaySounderRows)
        hooks.redisplaySounderRows();
}

void TLoopDeviceOptionGroups::ShowBeaconMode(const QList<TQVLoopDevice*>& devices)
{
    if (!groupsShown_.contains(u"gbBeaconMode"_s) || !(form_.rdbBlinking->isChecked() || form_.rdbSteady_on->isChecked()))
        return;
    const auto* reference = dynamic_cast<const TQVOutModDevice*>(devices.first());
    const ELoopDevice_Type type = devices.first()->DeviceType();
    // Throws when the first device is not a KEZ322 or KEZ326 output module.
    if (reference == nullptr || (type != ELoopDevice_Type::dtKEZ322 && type != ELoopDevice_Type::dtKEZ326))
        throw QvException(u"Ex. Unattended object type Qon.gui.FrameLoopDevice DataToForm, Groupbox Beacon mode"_s);
    // Devices that are not output modules are left out of the comparison.
    const bool common = std::ranges::all_of(devices, [reference](const TQVLoopDevice* d) {
        const auto* out = dynamic_cast<const TQVOutModDevice*>(d);
        return out == nullptr || out->BeaconBlinks() == reference->BeaconBlinks();
    });
    // Auto-exclusive is lifted while setting the buttons, so both can end up unchecked when the
    // devices differ.
    for (QRadioButton* button : {form_.rdbBlinking, form_.rdbSteady_on}) {
        button->setAutoExclusive(false);
        button->setChecked(common && reference->BeaconBlinks() == (button == form_.rdbBlinking));
        button->setAutoExclusive(true);
    }
}

void TLoopDeviceOptionGroups::ShowKeySafe(const QList<TQVLoopDevice*>& devices)
{
    if (devices.size() != 1 || !devices.first()->isDoriIf())
        return;
    const QSignalBlocker quiet(form_.chkActUnitKeySafe);
    form_.chkActUnitKeySafe->setChecked(devices.first()->DoriIf());
    ShowKeySafeCaption(*devices.first());
}

void TLoopDeviceOptionGroups::FormToData()
{
    const QList<TQVLoopDevice*> devices = Devices();
    for (const SGroupBinding& group : bindings_) {
        if (Shown(group.group))
            group.binding.FormToData(devices);
        if (group.group != form_.gbStandard)
            continue;
        // Beacon mode is written only when one radio is checked, and only to KEZ322 and KEZ326
        // devices.
        if (Shown(form_.gbBeaconMode) && (form_.rdbBlinking->isChecked() || form_.rdbSteady_on->isChecked())) {
            for (TQVLoopDevice* device : devices) {
                const ELoopDevice_Type type = device->DeviceType();
                if (type == ELoopDevice_Type::dtKEZ322 || type == ELoopDevice_Type::dtKEZ326)
                    static_cast<TQVOutModDevice*>(device)->SetBeaconBlinks(form_.rdbBlinking->isChecked());
            }
        }
        // The role reshapes the device's channels: only a changed one is written.
        if (Shown(form_.chkActUnitKeySafe)) {
            for (TQVLoopDevice* device : devices) {
                // Only devices that have the role property and whose role differs from the box are
                // written.
                if (device->isDoriIf() && device->DoriIf() != form_.chkActUnitKeySafe->isChecked())
                    device->SetDoriIf(form_.chkActUnitKeySafe->isChecked());
            }
        }
    }
}

bool TLoopDeviceOptionGroups::KeySafeState() const
{
    // With the box shown, a partial state counts as set. With it hidden, the result is whether any
    // Dori-type device holds the role.
    if (Shown(form_.chkActUnitKeySafe))
        return form_.chkActUnitKeySafe->checkState() != Qt::Unchecked;
    const QList<TQVLoopDevice*> devices = Devices();
    return std::ranges::any_of(devices, [](const TQVLoopDevice* d) { return d->isDoriIf() && d->DoriIf() && IsDoriType(*d); });
}

bool TLoopDeviceOptionGroups::NacFireState() const
{
    const QList<TQVLoopDevice*> devices = Devices();
    return std::ranges::any_of(devices, [](const TQVLoopDevice* d) { return d->SetAsNacFire(); })
           || (Shown(form_.chkSetAsNacFire) && form_.chkSetAsNacFire->checkState() != Qt::Unchecked);
}

std::optional<bool> TLoopDeviceOptionGroups::BaseTabWanted() const
{
    if (!ChoiceDecided(form_.cmbBase))
        return std::nullopt;
    const int base = ChoiceValue(form_.cmbBase);
    return base == static_cast<int>(ELoopDeviceBase_Type::btRELAY) || base == static_cast<int>(ELoopDeviceBase_Type::btSOUNDER);
}

void TLoopDeviceOptionGroups::SetSounderControlsEnabled(bool enabled)
{
    // The header of the group and the rows' panel; the rows keep their own disabled parts
    // (an empty volume, the flash rate of a beacon that is off).
    for (QWidget* child : form_.gbSounder->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child != form_.pnlSounderBeaconEvents)
            SetControlsEnabledDeep(child, enabled);
    }
    form_.gbSounder->setEnabled(enabled);
    form_.pnlSounderBeaconEvents->setEnabled(enabled);
    if (hooks.setSounderRowsEnabled)
        hooks.setSounderRowsEnabled(enabled);
}

QComboBox* TLoopDeviceOptionGroups::HeatList(bool day) const
{
    return day ? form_.cmbHeatDayAlg : form_.cmbHeatNightAlg;
}

QList<QComboBox*> TLoopDeviceOptionGroups::PartnerLists(bool day) const
{
    return day ? QList<QComboBox*>{form_.cmbSmkDayAlg, form_.cmbCoDayAlg} : QList<QComboBox*>{form_.cmbSmkNightAlg, form_.cmbCoNightAlg};
}

void TLoopDeviceOptionGroups::ComputeEnablings()
{
    const QList<TQVLoopDevice*> devices = Devices();
    if (Shown(form_.gbVKH)) {
        // The door event, time and tolerance controls show only for door monitoring, including
        // when the mode is undecided (hidden then).
        const bool monitoring = ChoiceDecided(form_.cmbInputFunction)
                                && ChoiceValue(form_.cmbInputFunction) == static_cast<int>(EInputFunctionMode_Type::ifmDOOR_MONITORING);
        for (QWidget* control : std::initializer_list<QWidget*>{form_.cmbDoorMonitoringEvent, form_.lblDoorMonitoringEvent,
                                                                form_.seDoorMonitoringTime, form_.lblDoorMonitoringTime, form_.lblTolerance})
            control->setVisible(monitoring);
    }
    // Gas connections show the threshold set list. A conventional connection shows the alarm
    // verification group, and an undecided one hides both.
    if (Shown(form_.gbNXB) && Shown(form_.cmbConnectedDeviceType)) {
        const int connection = ChoiceDecided(form_.cmbConnectedDeviceType) ? ChoiceValue(form_.cmbConnectedDeviceType) : -1;
        const bool gas = connection == static_cast<int>(EInputConnection_Type::icctGAS_SRC)
                         || connection == static_cast<int>(EInputConnection_Type::icctGAS_SNK);
        form_.cmbThresholdsSet->setVisible(gas);
        form_.lblThresholdSet->setVisible(gas);
        const bool conventional = connection == static_cast<int>(EInputConnection_Type::icctCONVENTIONAL);
        form_.gbNXBAlarmVerification->setVisible(conventional);
        SetControlsVisible(form_.gbNXBAlarmVerification, conventional);
    }
    // The panel-settings box is locked while any device, or the box itself, is set as NAC fire.
    form_.chkUsePanelSettings->setEnabled(Shown(form_.chkUsePanelSettings) && !NacFireState());
    if (Shown(form_.gbProcessing)) {
        for (QCheckBox* box : {form_.chkPrealarm, form_.chkWarning})
            box->setEnabled(form_.chkUseZoneSettings->checkState() != Qt::Checked);
    }
    // A sensitivity means nothing under a disabled algorithm.
    for (const SDetectionList& list : kDetectionLists) {
        // Heat has no sensitivity row. Rows whose group or list is hidden are skipped.
        if (!list.sensitivity || list.kind == ictHEAT || !Shown(form_.*list.group) || !Shown(form_.*list.combo))
            continue;
        const auto isAlgorithm = [&list](const SDetectionList& other) {
            return !other.sensitivity && other.kind == list.kind && other.day == list.day;
        };
        // Finds the algorithm list of the same kind and period; for example, the smoke night
        // sensitivity row finds cmbSmkNightAlg.
        QComboBox* algorithm = form_.*std::ranges::find_if(kDetectionLists, isAlgorithm)->combo;
        const int disabled = static_cast<int>(EInputAlgorithm_Type::atDISABLED);
        // With an undecided algorithm because the devices differ, the sensitivity is disabled if
        // any device has that algorithm set to Disabled.
        const bool off = ChoiceDecided(algorithm)
                             ? ChoiceValue(algorithm) == disabled
                             : std::ranges::any_of(devices, [&list](const TQVLoopDevice* d) {
                                   const TQVInputChannel* channel = Channel(*d, list.kind);
                                   // A temporary row with sensitivity false makes ListValue read
                                   // the algorithm of that period.
                                   return channel != nullptr && ListValue(*channel, {nullptr, nullptr, list.kind, list.day, false}) == disabled;
                               });
        (form_.*list.combo)->setEnabled(!off);
    }
    if (Shown(form_.gbNXBAlarmVerification) && Shown(form_.gbNXB)) {
        const bool verify = Shown(form_.chkAlarmVerification) && form_.chkAlarmVerification->isChecked();
        form_.cmbResetPeriod->setEnabled(verify);
        form_.lblResetPeriod->setEnabled(verify);
    }
    // The sounder controls are enabled only when panel settings show as unchecked, and the rows
    // are then refilled to their own states.
    if (Shown(form_.chkUsePanelSettings)) {
        const bool own = form_.chkUsePanelSettings->checkState() == Qt::Unchecked;
        SetSounderControlsEnabled(own);
        if (own && hooks.redisplaySounderRows)
            hooks.redisplaySounderRows();
    }
}

void TLoopDeviceOptionGroups::chkSetAsNacFireClick()
{
    // The form is saved first so the refill does not drop edits. Setting NAC fire also enables the
    // device and turns off panel settings, while clearing it changes only the flag.
    hooks.editorFormToData();
    const bool on = form_.chkSetAsNacFire->isChecked();
    for (TQVLoopDevice* device : Devices()) {
        device->SetSetAsNacFire(on);
        if (on) {
            device->SetEnabled(true);
            device->SetUsePanelSettings(false);
        }
    }
    hooks.editorDataToForm();
    if (hooks.devicesChanged)
        hooks.devicesChanged();
}

void TLoopDeviceOptionGroups::chkUsePanelSettingsClick()
{
    hooks.editorFormToData();
    for (TQVLoopDevice* device : Devices())
        device->SetUsePanelSettings(form_.chkUsePanelSettings->isChecked());
    hooks.editorDataToForm();
}

void TLoopDeviceOptionGroups::chkUseZoneSettingsClick()
{
    // Checking clears Prealarm and Warning in the form only; the devices get them on the next
    // save.
    if (form_.chkUseZoneSettings->isChecked()) {
        form_.chkPrealarm->setChecked(false);
        form_.chkWarning->setChecked(false);
    }
    hooks.editorComputeEnablings();
}

void TLoopDeviceOptionGroups::chkActUnitKeySafeClick()
{
    const QList<TQVLoopDevice*> devices = Devices();
    const TQVPanel* panel = editor_.ThePanel();
    // Acts only for an enabled box, a single device and a known panel.
    if (!form_.chkActUnitKeySafe->isEnabled() || devices.size() != 1 || panel == nullptr)
        return;
    TQVLoopDevice& device = *devices.first();
    // One device per panel holds each role.
    TQVLoopDevice* holder = device.DeviceType() == ELoopDevice_Type::dtROF322 ? panel->GetDoriKeySafeDevice()
                                                                               : panel->GetDoriActivationUnitDevice();
    // Asks only when another device holds the role and this device is taking it.
    if (holder != nullptr && holder != &device && form_.chkActUnitKeySafe->isChecked() && !device.DoriIf()) {
        const QString text = Tr("Another loop device has already been set for this purpose") + u"\r\n"_s
                             + TQVLoopDevice::GetDeviceTypeString(holder->DeviceType()) + u' ' + Tr("Address") + u": "_s
                             + QString::number(holder->addressOnLoop()) + u" - "_s + holder->name() + u"\r\n"_s
                             + Tr("Selecting this device will automatically deselect the previous one") + u".\r\n\r\n"_s
                             + Tr("Are you sure you want to continue?");
        // No default button: OK is not among the buttons.
        const ModalResult answer = TranslatedMessageDlg(MsgDlgType::Confirmation, Tr("Confirmation"), text,
                                                        {MsgDlgBtn::Yes, MsgDlgBtn::No}, MsgDlgBtn::OK, editor_.LinkedLang());
        // Declining unchecks the box and runs this handler again. That run skips the question and
        // finds the device's role already off, so it only saves and refills.
        if (answer != ModalResult::Yes) {
            form_.chkActUnitKeySafe->setChecked(false);
            chkActUnitKeySafeClick();
            return;
        }
        // The previous holder loses the role before this device takes it.
        holder->SetDoriIf(false);
    }
    // Saves first so the refill after the role change keeps the other edits.
    hooks.editorFormToData();
    // The role setter reshapes the inputs: a device keeps them unless its role changes.
    if (device.DoriIf() != form_.chkActUnitKeySafe->isChecked())
        device.SetDoriIf(form_.chkActUnitKeySafe->isChecked());
    hooks.editorDataToForm();
    if (hooks.devicesChanged)
        hooks.devicesChanged();
}

void TLoopDeviceOptionGroups::AlgorithmChanged(QComboBox* sender)
{
    if (sender == nullptr)
        throw QvException(u"Exception: Sender is not a combo box"_s);
    // A "tag" property of 0 marks a day list; any other value marks a night list.
    const bool day = sender->property("tag").toInt() == 0;
    const int value = ChoiceDecided(sender) ? ChoiceValue(sender) : -1;
    const int disabled = static_cast<int>(EInputAlgorithm_Type::atDISABLED);
    const int enhanced = static_cast<int>(EInputAlgorithm_Type::atENHANCED);
    QList<QComboBox*> partners = PartnerLists(day);
    // Hidden partner lists are left out and never changed.
    partners.removeIf([this](const QComboBox* list) { return !Shown(list); });
    QComboBox* heat = HeatList(day);
    // The heat channel and its partners may not be switched off together.
    if (sender == heat) {
        // While heat is Disabled, the smoke and CO lists of that period lose Disabled and
        // Enhanced.
        if (value == disabled) {
            for (QComboBox* partner : partners) {
                RemoveChoice(partner, disabled);
                RemoveChoice(partner, enhanced);
            }
        } else if (!partners.isEmpty()) {
            // Heat turned back on triggers a save and refill, which restores the partners' full
            // choices through FillLists.
            hooks.editorFormToData();
            hooks.editorDataToForm();
        }
    } else if (PartnerLists(day).contains(sender)) {
        // A partner set to Disabled or Enhanced removes Disabled from the heat list. Any other
        // value restores it through a save and refill.
        if (value == disabled || value == enhanced) {
            if (Shown(heat))
                RemoveChoice(heat, disabled);
        } else if (Shown(heat)) {
            hooks.editorFormToData();
            hooks.editorDataToForm();
        }
    } else {
        // Throws for a list that is neither the heat list nor a partner of that period.
        throw QvException(u"Exception: combo not relevant to heat smoke or CO"_s);
    }
    hooks.editorComputeEnablings();
}

void TLoopDeviceOptionGroups::cmbInputFunctionChange()
{
    if (!ChoiceDecided(form_.cmbInputFunction))
        return;
    const auto mode = static_cast<EInputFunctionMode_Type>(ChoiceValue(form_.cmbInputFunction));
    // Choosing door monitoring resets the time to the 15 s minimum.
    if (mode == EInputFunctionMode_Type::ifmDOOR_MONITORING)
        form_.seDoorMonitoringTime->SetValue(kDoorTimeMin_s);
    // The In1 editor reshapes itself for the new mode, if it has been built.
    if (hooks.inputFunctionChosen)
        hooks.inputFunctionChosen(mode);
    // The door-monitoring controls show for the new mode before the form is saved.
    ComputeEnablings();
    hooks.editorFormToData();
    hooks.editorDataToForm();
}

void TLoopDeviceOptionGroups::NxbListChange()
{
    // With both lists decided, the grid shows that set's thresholds and the editor saves and
    // refills. Otherwise only the enablings are refreshed.
    if (ChoiceDecided(form_.cmbConnectedDeviceType) && ChoiceDecided(form_.cmbThresholdsSet)) {
        ShowThresholds();
        hooks.editorFormToData();
        hooks.editorDataToForm();
    } else {
        hooks.editorComputeEnablings();
    }
}

void TLoopDeviceOptionGroups::ShowThresholds()
{
    const TQVPanel* panel = editor_.ThePanel();
    if (panel == nullptr)
        return;
    // Undecided lists pass icctNONE and -1 to the thresholds text lookup.
    const auto connection = ChoiceDecided(form_.cmbConnectedDeviceType)
                                ? static_cast<EInputConnection_Type>(ChoiceValue(form_.cmbConnectedDeviceType))
                                : EInputConnection_Type::icctNONE;
    // The threshold set value is the 0-based index stored by the thresholds binding.
    const int set = ChoiceDecided(form_.cmbThresholdsSet) ? ChoiceValue(form_.cmbThresholdsSet) : -1;
    ShowThresholdTexts(*form_.gridThresholds, NxbThresholdTexts(connection, set, *panel));
}

void TLoopDeviceOptionGroups::PaintBase()
{
    const TguiShared* shared = guiShared();
    form_.pbxBase->clear();
    if (shared != nullptr && ChoiceDecided(form_.cmbBase))
        form_.pbxBase->setPixmap(shared->img170x90.Pixmap(shared->Get170x90BaseImageIdx(ChoiceValue(form_.cmbBase))));
}
