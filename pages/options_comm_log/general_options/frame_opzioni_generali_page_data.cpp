// Filling the general options page from the model and storing it back, and the rules that
// run while the user edits it (day/night controls, communicator boxes, delay limits).
#include "pages/options_comm_log/general_options/frame_opzioni_generali_page.h"

#include "app/page_framework/control_hint.h"
#include "app/page_framework/multi_object_controls.h"
#include "app/widgets/combo_box_helpers.h"
#include "app/widgets/drawable_text.h"
#include "app/widgets/tspin_edit.h"
#include "common/presentation/translated_message_dlg.h"
#include "common/settings/application_configuration.h"
#include "common/settings/core_services.h"
#include "common/text/translated.h"
#include "common/xml/xml_date_time.h"
#include "pages/options_comm_log/general_options/frame_panel_users.h"
#include "pages/options_comm_log/general_options/frame_threshold_sets.h"
#include "pages/options_comm_log/general_options/general_options_rules.h"
#include "pages/options_comm_log/general_options/panel_wide_sounder_rows.h"
#include "panel_model/communicators/qv733_ip.h"
#include "panel_model/communicators/qv733_pstn.h"
#include "panel_model/panel/qv_panel.h"
#include "panel_model/panel/qv_panel_defaults.h"
#include "panel_model/panel/qv_panel_out.h"
#include "panel_model/panel/qv_psu.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>
#include <QTimeEdit>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace {
// The active-language index that means no language has been chosen yet. FillActiveLanguage shows
// "Not Yet Chosen" for it and accepts it as valid.
constexpr quint8 kLanguageNotChosen = 255;

// Maps the three-valued presence onto a tristate box. Present but not enabled shows partially
// checked, present and enabled shows checked, and any other value shows unchecked. StatePresence
// reverses it.
Qt::CheckState PresenceState(Epresence_Type presence)
{
    switch (presence) {
    case Epresence_Type::prtPRESENT_NOT_ENABLED: return Qt::PartiallyChecked;
    case Epresence_Type::prtPRESENT_AND_ENABLED: return Qt::Checked;
    default: return Qt::Unchecked;
    }
}

// The reverse of PresenceState. Any state other than partial or checked is stored as not present,
// so a filled-then-stored box keeps the model's value.
Epresence_Type StatePresence(Qt::CheckState state)
{
    switch (state) {
    case Qt::PartiallyChecked: return Epresence_Type::prtPRESENT_NOT_ENABLED;
    case Qt::Checked: return Epresence_Type::prtPRESENT_AND_ENABLED;
    default: return Epresence_Type::prtNOT_PRESENT;
    }
}

// Minutes since midnight, 0 to 1439, as the day/night sliders use them, with seconds dropped. For
// example 06:30 gives 390. An invalid time gives 0, so the slider shows midnight.
int MinutesOf(const QDateTime& time)
{
    return time.isValid() ? time.time().hour() * 60 + time.time().minute() : 0;
}

// Only the listed capacities get a numeric caption: 17 gives "17 Ah", 0 gives the translated
// "None", and any other value, such as 20, gives "Unknown". The combo's data stays the raw
// ampere-hours either way.
QString BatteryCaption(int ampereHours, const TlanguageMngr* language)
{
    switch (ampereHours) {
    case 0: return Tr(language, "None");
    case 7: case 12: case 17: case 25: case 38: return QString::number(ampereHours) + QStringLiteral(" Ah");
    default: return Tr(language, "Unknown");
    }
}

// The communicator of a box's tag: 0 PSTN, 1 IP.
TPanelCommunicator* CommunicatorOf(const TQVPanel& panel, int tag)
{
    // Any tag other than 0 selects the IP communicator. Callers check the result for null, since a
    // panel may lack either communicator.
    return tag == 0 ? static_cast<TPanelCommunicator*>(panel.CommunicatorPSTN())
                    : static_cast<TPanelCommunicator*>(panel.CommunicatorIP());
}

// The stored time of day with the track's hours and minutes, zero seconds; the date stays.
QDateTime WithMinutes(const QDateTime& stored, int minutes)
{
    // The result is always built in UTC. For example minutes 390 with a stored date gives that
    // date at 06:30:00. An invalid stored value takes the date of ZeroDateTime.
    const QDate date = stored.isValid() ? stored.date() : ZeroDateTime().date();
    return QDateTime(date, QTime(minutes / 60, minutes % 60), Qt::UTC);
}

void SetState(QCheckBox* box, Qt::CheckState state)
{
    // Blocks the box's signals while its state is set, so that filling the form runs no handler
    // connected to the box.
    const QSignalBlocker blocker(box);
    box->setCheckState(state);
}
}  // namespace

void TFrameOpzioniGeneraliPage::DataToForm()
{
    // With no panel linked, the form keeps whatever it showed before.
    if (linkedPanel == nullptr)
        return;
    TQVPanel& panel = *linkedPanel;
    TQVPanelOptions& options = panel.Options();
    // An active language out of range is reported and the rest of the form filled anyway, so
    // no control keeps a value of another panel that the next store would write back.
    if (!FillActiveLanguage())
        TranslatedMessageDlg(MsgDlgType::Error, Tr(linkedLang, "Error"),
                             QStringLiteral("Active Language index is out of range! [%1]").arg(linkedPanel->ActiveLanguage()),
                             {MsgDlgBtn::OK}, MsgDlgBtn::OK, nullptr);
    FillWiring();

    {
        // The slider signals stay blocked while both are set; UpdateDayNight then runs once after
        // the blockers are released, below.
        const QSignalBlocker blockSunrise(tbSunriseTime);
        const QSignalBlocker blockSunset(tbSunsetTime);
        // The working mode counts from 1, so modes 1 to 3 check rbMode[0] to rbMode[2]. Any other
        // value leaves the radio buttons as they were.
        const int mode = static_cast<int>(options.PanelWorkingMode) - 1;
        if (mode >= 0 && mode < 3)
            rbMode[mode]->setChecked(true);
        chkNight2Day->setChecked(options.SwNightToDayEnable);
        chkDay2Night->setChecked(options.SwDayToNightEnable);
        tbSunriseTime->setValue(MinutesOf(options.TimeNightToDay));
        tbSunsetTime->setValue(MinutesOf(options.TimeDayToNight));
    }
    // Refreshes the time labels, enablings and visibility after the values above were set with
    // signals blocked.
    UpdateDayNight();

    // The NAC output sits in output slot 0. The box is ticked only when that output exists and is
    // disabled, so a missing output shows unticked.
    const TQVPanelOut* nac = panel.GetOutputBySlot(0);
    chkDisableNacFire->setChecked(nac != nullptr && !nac->enabled());
    chkDisableConvZone->setChecked(options.ConvZoneDisabled);
    chkDisableScreenSaver->setChecked(options.ScreenSaverDisabled);

    FillPowerSupply();
    FillBattery();
    FillReactivation();

    // At most kReminders entries are shown, fewer if the model holds fewer. Controls without a
    // model entry keep their previous values.
    if (IsShownOnForm(gbReminders)) {
        const auto& reminders = options.ResoundAndRetransmitTimes();
        for (int i = 0; i < kReminders && i < static_cast<int>(reminders.size()); ++i) {
            chkReminder[i]->setChecked(reminders[i]->Enabled);
            dtpReminder[i]->setTime(QTime(reminders[i]->Hours, reminders[i]->Minutes));
        }
    }
    // Runs even when the reminder group is hidden, so the time edits' visibility and the on/off
    // pictures always match the boxes.
    UpdateReminderStatus();
    Users->FillUsersList();
    Users->chkLockInstallerPassword->setChecked(options.LockInstallerPwd);

    QCheckBox* enables[] = {chkPSTNEnable, chkIPEnable};
    QCheckBox* alarms[] = {chkPSTNAlarms, chkIPAlarms};
    QCheckBox* faults[] = {chkPSTNFaults, chkIPFaults};
    // Tag 0 is PSTN and tag 1 is IP, as in CommunicatorOf. A missing communicator or a hidden
    // enable box leaves all three of its boxes untouched.
    for (int tag = 0; tag < 2; ++tag) {
        const TPanelCommunicator* communicator = CommunicatorOf(panel, tag);
        if (communicator == nullptr || !IsShownOnForm(enables[tag]))
            continue;
        SetState(enables[tag], PresenceState(communicator->Presence));
        alarms[tag]->setChecked(communicator->AlarmEventsEnabled);
        faults[tag]->setChecked(communicator->FaultEventsEnabled);
    }
    // Called after the loop because the enable boxes were set with signals blocked. A partially
    // checked box (present, not enabled) leaves the event boxes disabled.
    UpdateCommunicatorEnablings();

    chkNetworkEnable->setChecked(options.NetworkEnabled);
    chkNetworkCommands->setChecked(options.NetworkCommands);
    chkNetworkSilenceBuzzer->setChecked(options.NetworkBuzzSilence);
    // Row i of a list stands for device number i. A device the panel does not have shows
    // unchecked, and the row count comes from the list, not from the panel.
    const auto showPresences = [](QListWidget* list, auto device) {
        for (int i = 0; i < list->count(); ++i) {
            const TQVNetwork_485_Device* d = device(static_cast<quint8>(i));
            list->item(i)->setCheckState(d != nullptr ? PresenceState(d->Presence) : Qt::Unchecked);
        }
    };
    showPresences(clbRepeaters, [&](quint8 i) { return panel.GetRepeater(i); });
    showPresences(clbMfis, [&](quint8 i) { return panel.GetMfi(i); });
    showPresences(clbSlaves, [&](quint8 i) { return panel.GetSlave(i); });
    // Enables or disables the lists and network options from the network box as just filled.
    UpdateNetworkEnablings();

    // Every value passes the delay limits as it is set: first the three budget spins at 0,
    // then each from the model.
    for (TTspinEdit* spin : {seInvestigationTime, sePreAlarmDuration})
        spin->SetValue(0);
    for (TTspinEdit* spin : sePanelDelay)
        spin->SetValue(0);
    // Because the other budget spins start at 0, each value is checked only against those already
    // loaded: investigation first, then pre-alarm, then the alarm delays. So when the model's
    // values together exceed the budget, the later ones are cut down, with a beep.
    if (IsShownOnForm(gbPanelDelays)) {
        seInvestigationTime->SetValue(options.InvestigationDelay);
        // The model keeps the mains-fault delay in seconds and the spin shows minutes. The
        // division truncates: 150 s shows as 2 and is stored back as 120 s.
        seMainsFaultDelay->SetValue(options.PowerLossDelay / 60);
        sePreAlarmDuration->SetValue(options.PrealarmDelay);
        // When the box is hidden it keeps its previous state, and UpdateSilenceEnabling then
        // ignores it.
        if (IsShownOnForm(chkSilenceDuration))
            chkSilenceDuration->setChecked(options.SilencingDelayDisabled);
        seSilenceDuration->SetValue(options.SilencingDelay);
        seResetTime->SetValue(options.ResetDelay);
        if (IsShownOnForm(seMonostableOutputsTime))
            seMonostableOutputsTime->SetValue(options.MonostableOutputsDuration);
        if (IsShownOnForm(seTimedWarningDuration))
            seTimedWarningDuration->SetValue(options.TimedWarningDuration);
    }
    // Enables or disables the silence duration's parts to match the box as just filled.
    UpdateSilenceEnabling();
    if (IsShownOnForm(gbAlarmDelays)) {
        for (int i = 0; i < kAlarmDelays; ++i) {
            const TAlarmDelay* delay = panel.GetDelay(static_cast<quint8>(i));
            // Delay slots the panel lacks hide their spin and name. FormToData then skips them,
            // and seDelayTimeChange leaves them out of the longest alarm delay.
            sePanelDelay[i]->setVisible(delay != nullptr);
            ePanelDelayName[i]->setVisible(delay != nullptr);
            if (delay == nullptr)
                continue;
            sePanelDelay[i]->SetValue(delay->DelayValue);
            ShowDrawableText(ePanelDelayName[i], delay->name());
        }
    }

    if (IsShownOnForm(Thresholds))
        Thresholds->DataToForm();

    // Only gbGeneral is disabled on the first tab, not the tab itself. Every tab from Users onward
    // is disabled as a whole while real time runs.
    pcTabPages->show();
    const bool editable = !RealTimeRunning();
    gbGeneral->setEnabled(editable);
    for (int tab = tabUsers; tab < static_cast<int>(tabs.size()); ++tab)
        tabs[tab]->setEnabled(editable);

    // The sounder rows and the pulse boxes exist or are filled only while the "General Outputs
    // Settings" tab has been built and shown.
    if (sounderRows_ != nullptr)
        sounderRows_->DataToForm();
    if (generalOutputsShown_) {
        chkPulseOnDetectorAlarm->setChecked(options.PulseOnDetectorAlarm);
        chkPulseOnPrealarm->setChecked(options.PulseOnPrealarm);
        chkPulseOnWarning->setChecked(options.PulseOnWarning);
    }
    // Refreshes the toolbar buttons, whose state depends on whether real time runs.
    ShowToolbarHints();
}

bool TFrameOpzioniGeneraliPage::FillActiveLanguage()
{
    // With, say, three languages, indexes 0 to 2 show their name, 255 shows "Not Yet Chosen", and
    // 3 clears the label and returns false, which DataToForm reports as an error.
    const quint8 active = linkedPanel->ActiveLanguage();
    if (active < linkedPanel->Languages().size())
        lblActiveLanguage->setText(linkedPanel->Languages().at(active));
    else if (active == kLanguageNotChosen)
        lblActiveLanguage->setText(QStringLiteral("Not Yet Chosen"));
    else
        lblActiveLanguage->clear();
    return active < linkedPanel->Languages().size() || active == kLanguageNotChosen;
}

void TFrameOpzioniGeneraliPage::FillWiring()
{
    // Physical loops 1 to 3 fill the three combos. The first combo is filled even when hidden, and
    // the others only when shown. A missing loop leaves its combo with its old items.
    for (int loop = 0; loop < 3; ++loop) {
        QComboBox* combo = cmbWiresLoop[loop];
        // Physical loops are numbered from 1 across the panel.
        const TPhisicalLoop* phisical = linkedPanel->GetRawAbsolutePhisicalLoop2(static_cast<quint8>(loop + 1));
        if (phisical == nullptr || (loop > 0 && !IsShownOnForm(combo)))
            continue;
        const QSignalBlocker blocker(combo);
        combo->clear();
        // "Disabled" is offered only for loops that can be disabled. The selection is made by item
        // data, not by position, so the missing first item does not shift it.
        if (phisical->CanBeDisabled)
            combo->addItem(Tr(linkedLang, "Disabled"), static_cast<int>(EPhisicalLoopWiringMode_Type::lwNONE));
        // Shared suffix, giving captions such as "4 Wires" and "2 Wires".
        const QString wires = u' ' + Tr(linkedLang, "Wires");
        combo->addItem(u'4' + wires, static_cast<int>(EPhisicalLoopWiringMode_Type::lwmFOUR_WIRES));
        combo->addItem(u'2' + wires, static_cast<int>(EPhisicalLoopWiringMode_Type::lwmTWO_WIRES));
        combo->setCurrentIndex(ComboIndexOfObject(static_cast<int>(phisical->WiringMode), combo));
    }
}

void TFrameOpzioniGeneraliPage::FillPowerSupply()
{
    const QSignalBlocker blocker(cmbPowerSupply);
    cmbPowerSupply->clear();
    // Offers only the supplies the panel can take, in the order of its set. When no supply is
    // fitted, pstNONE is looked up among them.
    for (const EpanelPsu_Type type : linkedPanel->InstallablePsus().values())
        cmbPowerSupply->addItem(PanelPsuTypeAsString(type), static_cast<int>(type));
    const TQVPsu* fitted = dynamic_cast<const TQVPsu*>(linkedPanel->RawPowerSupply());
    const int fittedType = static_cast<int>(fitted != nullptr ? fitted->PsuType() : EpanelPsu_Type::pstNONE);
    cmbPowerSupply->setCurrentIndex(ComboIndexOfObject(fittedType, cmbPowerSupply));
    // In production-test mode no supply is chosen, so a send keeps the fitted one.
    if (CoreServices().AppData().SoftwareModeNumber() == TApplicationConfiguration::kProductionTestMode)
        cmbPowerSupply->setCurrentIndex(-1);
}

void TFrameOpzioniGeneraliPage::FillBattery()
{
    // A hidden battery combo keeps its old items, and FormToData then skips it.
    if (!IsShownOnForm(cmbBatteryType))
        return;
    const QSignalBlocker blocker(cmbBatteryType);
    cmbBatteryType->clear();
    for (const quint8 ampereHours : linkedPanel->InstallableBatteries().values())
        cmbBatteryType->addItem(BatteryCaption(ampereHours, linkedLang), static_cast<int>(ampereHours));
    cmbBatteryType->setCurrentIndex(ComboIndexOfObject(linkedPanel->InstalledBatteryType(), cmbBatteryType));
}

void TFrameOpzioniGeneraliPage::FillReactivation()
{
    if (!IsShownOnForm(gbReactivation))
        return;
    const QSignalBlocker blocker(cmbOutputReactivationType);
    cmbOutputReactivationType->clear();
    cmbOutputReactivationType->addItem(Tr(linkedLang, "No Reactivation"), 0);
    cmbOutputReactivationType->addItem(Tr(linkedLang, "Alarm on other zone"), 1);
    // The third choice is offered only on the pvQV736NE variant. The stored value selects by
    // position, which matches the item data 0, 1 and 2.
    if (linkedPanel->PanelVariant() == Epanel_Variant::pvQV736NE)
        cmbOutputReactivationType->addItem(Tr(linkedLang, "Any further alarm"), 2);
    cmbOutputReactivationType->setCurrentIndex(static_cast<int>(linkedPanel->Options().ReActivationOnNewAlarm));
}

void TFrameOpzioniGeneraliPage::FormToData()
{
    // During real time nothing is written. Otherwise each control is written only where its
    // visibility and index checks allow, so hidden controls never overwrite the model.
    if (linkedPanel == nullptr || RealTimeRunning())
        return;
    TQVPanel& panel = *linkedPanel;
    TQVPanelOptions& options = panel.Options();
    for (int loop = 0; loop < 3; ++loop) {
        TPhisicalLoop* phisical = panel.GetRawAbsolutePhisicalLoop2(static_cast<quint8>(loop + 1));
        // The first loop is written even when its combo is hidden, the others only when shown. An
        // index of -1 (no choice) writes nothing.
        if (phisical != nullptr && cmbWiresLoop[loop]->currentIndex() >= 0 && (loop == 0 || IsShownOnForm(cmbWiresLoop[loop])))
            phisical->WiringMode = static_cast<EPhisicalLoopWiringMode_Type>(cmbWiresLoop[loop]->currentData().toInt());
    }

    // checkedId() is -1 when no radio is checked, which leaves the mode as it was. Otherwise the
    // id plus 1 becomes the mode, the reverse of DataToForm.
    if (const int mode = modeGroup->checkedId(); mode >= 0)
        options.PanelWorkingMode = static_cast<EpanelWorkingMode_Type>(mode + 1);
    options.SwNightToDayEnable = chkNight2Day->isChecked();
    options.SwDayToNightEnable = chkDay2Night->isChecked();
    // Only the time of day changes; the stored date is kept, and the seconds become zero.
    options.TimeNightToDay = WithMinutes(options.TimeNightToDay, tbSunriseTime->value());
    options.TimeDayToNight = WithMinutes(options.TimeDayToNight, tbSunsetTime->value());

    if (TQVPanelOut* nac = panel.GetOutputBySlot(0); nac != nullptr && IsShownOnForm(chkDisableNacFire))
        nac->SetEnabled(!chkDisableNacFire->isChecked());
    if (IsShownOnForm(chkDisableConvZone))
        options.ConvZoneDisabled = chkDisableConvZone->isChecked();
    if (IsShownOnForm(chkDisableScreenSaver))
        options.ScreenSaverDisabled = chkDisableScreenSaver->isChecked();

    // Index -1, as left in production-test mode, keeps the fitted supply. A new supply is made
    // only when none is fitted or its type differs, and when MakePsu gives nothing the panel keeps
    // its current one.
    if (cmbPowerSupply->currentIndex() >= 0) {
        const auto chosen = static_cast<EpanelPsu_Type>(cmbPowerSupply->currentData().toInt());
        const TQVPsu* fitted = dynamic_cast<const TQVPsu*>(panel.RawPowerSupply());
        if (fitted == nullptr || fitted->PsuType() != chosen) {
            if (std::unique_ptr<TQVPsu> supply = MakePsu(chosen, PanelPsuTypeAsString(chosen)))
                panel.SetPowerSupply(std::move(supply));
        }
    }
    if (IsShownOnForm(cmbBatteryType) && cmbBatteryType->currentIndex() >= 0)
        panel.SetInstalledBatteryType(static_cast<quint8>(cmbBatteryType->currentData().toInt()));
    if (IsShownOnForm(gbReactivation) && cmbOutputReactivationType->currentIndex() >= 0)
        options.ReActivationOnNewAlarm = static_cast<EResoundModeOnNewAlarm>(cmbOutputReactivationType->currentData().toInt());

    if (IsShownOnForm(gbReminders)) {
        const auto& reminders = options.ResoundAndRetransmitTimes();
        // Writes back only the reminders that DataToForm could fill: the first kReminders, or
        // fewer if the model holds fewer.
        for (int i = 0; i < kReminders && i < static_cast<int>(reminders.size()); ++i) {
            reminders[i]->Enabled = chkReminder[i]->isChecked();
            reminders[i]->Hours = static_cast<quint8>(dtpReminder[i]->time().hour());
            reminders[i]->Minutes = static_cast<quint8>(dtpReminder[i]->time().minute());
        }
    }
    // Stored whether or not the Users tab was ever shown.
    options.LockInstallerPwd = Users->chkLockInstallerPassword->isChecked();

    const QCheckBox* enables[] = {chkPSTNEnable, chkIPEnable};
    const QCheckBox* alarms[] = {chkPSTNAlarms, chkIPAlarms};
    const QCheckBox* faults[] = {chkPSTNFaults, chkIPFaults};
    for (int tag = 0; tag < 2; ++tag) {
        TPanelCommunicator* communicator = CommunicatorOf(panel, tag);
        if (communicator == nullptr || !IsShownOnForm(enables[tag]))
            continue;
        // The partially checked state stores present but not enabled; the event flags are stored
        // as the boxes show them.
        communicator->Presence = StatePresence(enables[tag]->checkState());
        communicator->AlarmEventsEnabled = alarms[tag]->isChecked();
        communicator->FaultEventsEnabled = faults[tag]->isChecked();
    }

    // The network options are stored unconditionally, unlike the device presences below.
    options.NetworkEnabled = chkNetworkEnable->isChecked();
    options.NetworkCommands = chkNetworkCommands->isChecked();
    options.NetworkBuzzSilence = chkNetworkSilenceBuzzer->isChecked();
    const auto storePresences = [](const QListWidget* list, auto device) {
        // A hidden list, or one disabled because the network is off, leaves the model's device
        // presences as they were.
        if (!IsShownOnForm(list) || !list->isEnabled())
            return;
        for (int i = 0; i < list->count(); ++i) {
            if (TQVNetwork_485_Device* d = device(static_cast<quint8>(i)))
                d->Presence = StatePresence(list->item(i)->checkState());
        }
    };
    storePresences(clbRepeaters, [&](quint8 i) { return panel.GetRepeater(i); });
    storePresences(clbMfis, [&](quint8 i) { return panel.GetMfi(i); });
    storePresences(clbSlaves, [&](quint8 i) { return panel.GetSlave(i); });

    // Spin values are rounded to the nearest whole second, halves to even in the default rounding
    // mode, so 2.5 stores 2.
    const auto value = [](const TTspinEdit* spin) { return static_cast<qint32>(std::nearbyint(spin->Value())); };
    if (IsShownOnForm(gbPanelDelays)) {
        options.InvestigationDelay = value(seInvestigationTime);
        // The spin shows minutes and the model keeps seconds: 2 minutes stores 120.
        options.PowerLossDelay = value(seMainsFaultDelay) * 60;
        options.PrealarmDelay = value(sePreAlarmDuration);
        if (IsShownOnForm(chkSilenceDuration))
            options.SilencingDelayDisabled = chkSilenceDuration->isChecked();
        options.SilencingDelay = value(seSilenceDuration);
        options.ResetDelay = value(seResetTime);
        if (IsShownOnForm(seMonostableOutputsTime))
            options.MonostableOutputsDuration = value(seMonostableOutputsTime);
        if (IsShownOnForm(seTimedWarningDuration))
            options.TimedWarningDuration = value(seTimedWarningDuration);
    }
    if (IsShownOnForm(gbAlarmDelays)) {
        for (int i = 0; i < kAlarmDelays; ++i) {
            TAlarmDelay* delay = panel.GetDelay(static_cast<quint8>(i));
            // Skips slots the panel lacks and those DataToForm hid.
            if (delay == nullptr || !IsShownOnForm(sePanelDelay[i]))
                continue;
            delay->DelayValue = value(sePanelDelay[i]);
            delay->SetName(TextAsKept(ePanelDelayName[i]));
        }
    }
    if (IsShownOnForm(Thresholds))
        Thresholds->FormToData();
    if (sounderRows_ != nullptr)
        sounderRows_->FormToData();
    // The pulse options are written only when the tab was built, so an unseen tab never writes
    // defaults.
    if (generalOutputsShown_) {
        options.PulseOnDetectorAlarm = chkPulseOnDetectorAlarm->isChecked();
        options.PulseOnPrealarm = chkPulseOnPrealarm->isChecked();
        options.PulseOnWarning = chkPulseOnWarning->isChecked();
    }
}

void TFrameOpzioniGeneraliPage::UpdateDayNight()
{
    // The slider minutes become a locale short time. For example 390 shows 06:30 or 6:30 AM,
    // depending on the locale.
    lblNightToDayTime->setText(QLocale().toString(QTime(0, 0).addSecs(tbSunriseTime->value() * 60), QLocale::ShortFormat));
    lblDayToNightTime->setText(QLocale().toString(QTime(0, 0).addSecs(tbSunsetTime->value() * 60), QLocale::ShortFormat));
    // Button id 2 is the automatic mode. Only then can the switch boxes be changed, and a track
    // shows only while its box is also ticked.
    const bool automatic = modeGroup->checkedId() == 2;
    chkNight2Day->setEnabled(automatic);
    chkDay2Night->setEnabled(automatic);
    const struct {
        QSlider* track;
        QLabel* time;
        QLabel* picture;
        bool shown;
    } tracks[] = {{tbSunriseTime, lblNightToDayTime, imgSun, automatic && chkNight2Day->isChecked()},
                  {tbSunsetTime, lblDayToNightTime, imgMoon, automatic && chkDay2Night->isChecked()}};
    for (const auto& t : tracks) {
        t.track->setVisible(t.shown);
        t.time->setVisible(t.shown);
        t.picture->setVisible(t.shown);
        // The picture's centre follows the thumb.
        const int left = static_cast<int>(std::nearbyint((t.track->width() - 26) / 1439.0 * t.track->value() + t.track->x()
                                                         - t.picture->width() / 2.0))
                         + 13;
        // The value maps linearly from 13 px past the track's left edge to 13 px before its right
        // edge. With a width of 326, x 0, value 720 and a 32 px picture: 300/1439×720 = 150.1,
        // minus 16 gives 134.1, rounded to 134, plus 13 gives 147. Negative positions are held at
        // 0.
        t.picture->move(std::max(0, left), 0);
    }
    // The hour marks show while either track is visible.
    pnlHourMarks->setVisible(tracks[0].shown || tracks[1].shown);
}

// "Disabled" switches the silence duration off, with its caption and unit.
void TFrameOpzioniGeneraliPage::UpdateSilenceEnabling()
{
    // A hidden box never disables the silence duration, even if it was left ticked.
    const bool on = !(IsShownOnForm(chkSilenceDuration) && chkSilenceDuration->isChecked());
    for (QWidget* part : silenceParts_)
        part->setEnabled(on);
}

void TFrameOpzioniGeneraliPage::UpdateReminderStatus()
{
    bool anyOn = false;
    for (int i = 0; i < kReminders; ++i) {
        // Each time edit shows only while its reminder is ticked. The pictures show whether any of
        // the three is on.
        dtpReminder[i]->setVisible(chkReminder[i]->isChecked());
        anyOn = anyOn || chkReminder[i]->isChecked();
    }
    imgReminderOn->setVisible(anyOn);
    imgReminderOff->setVisible(!anyOn);
}

void TFrameOpzioniGeneraliPage::UpdateCommunicatorEnablings()
{
    for (const auto& [enable, alarms, faults] : {std::tuple{chkPSTNEnable, chkPSTNAlarms, chkPSTNFaults},
                                                 std::tuple{chkIPEnable, chkIPAlarms, chkIPFaults}}) {
        // Only the fully checked state enables the event boxes; partially checked, meaning present
        // but not enabled, disables them like unchecked.
        const bool on = enable->checkState() == Qt::Checked;
        alarms->setEnabled(on);
        faults->setEnabled(on);
    }
}

// Unlike the other boxes, the presence is written to the model at once. Both event boxes are set
// to match: fully checked ticks them, while partial or unchecked clears them. The event flags
// themselves reach the model only through FormToData.
void TFrameOpzioniGeneraliPage::chkCommunicatorEnableClick(int tag)
{
    if (linkedPanel == nullptr)
        return;
    QCheckBox* enable = tag == 0 ? chkPSTNEnable : chkIPEnable;
    const bool on = enable->checkState() == Qt::Checked;
    for (QCheckBox* events : tag == 0 ? std::array{chkPSTNAlarms, chkPSTNFaults} : std::array{chkIPAlarms, chkIPFaults})
        events->setChecked(on);
    UpdateCommunicatorEnablings();
    if (TPanelCommunicator* communicator = CommunicatorOf(*linkedPanel, tag))
        communicator->Presence = StatePresence(enable->checkState());
    // On a QV733, turning PSTN fully on also shows a reminder about the PSTN interface before a
    // global send.
    if (tag == 0 && on && linkedPanel->PanelType() == Epanel_Type::ptQV733)
        TranslatedMessageDlg(MsgDlgType::Information, Tr(linkedLang, "Information"),
                             Tr(linkedLang, "Make sure the PSTN interface is connected to the mainboard before performing a global send."),
                             {MsgDlgBtn::OK}, MsgDlgBtn::OK, nullptr);
}

void TFrameOpzioniGeneraliPage::UpdateNetworkEnablings()
{
    // The network box enables or disables the three device lists and both network options
    // together.
    const bool on = chkNetworkEnable->isChecked();
    for (QWidget* part : std::initializer_list<QWidget*>{clbRepeaters, clbMfis, clbSlaves, chkNetworkCommands, chkNetworkSilenceBuzzer})
        part->setEnabled(on);
}

// Runs on every change of a delay spin, the user's or the page's: a delay in the EN54 budget
// stops where investigation, pre-alarm and alarm delay together reach 600 s; any other delay
// stays within its spin's range. Either limit beeps.
void TFrameOpzioniGeneraliPage::seDelayTimeChange(TTspinEdit* spin)
{
    const double value = spin->Value();
    double limit = spin->MaxValue();
    // Spins not registered in delayKinds_ count as OwnRange and are bounded only by their own
    // minimum and maximum.
    const EDelayLimitKind kind = delayKinds_.value(spin, EDelayLimitKind::OwnRange);
    if (kind != EDelayLimitKind::OwnRange && linkedPanel != nullptr) {
        double longestAlarm = 0;
        for (const TTspinEdit* delay : sePanelDelay) {
            if (IsShownOnForm(delay))
                longestAlarm = std::max(longestAlarm, delay->Value());
        }
        const auto seconds = [](double v) { return static_cast<qint32>(std::nearbyint(v)); };
        // The pre-alarm used for the budget is the larger of the spin and the longest pre-alarm
        // among the panel's zones.
        const qint32 prealarm = std::max(seconds(sePreAlarmDuration->Value()), LongestZonePrealarm_s(*linkedPanel));
        limit = std::min(limit, static_cast<double>(DelayBudgetLimit(kind, seconds(seInvestigationTime->Value()),
                                                                     seconds(longestAlarm), prealarm)));
    }
    // Values below the minimum are also raised. For example, with a limit of 240 and a value of
    // 250 the result is 240: a beep, then SetValue, which runs this handler again with value equal
    // to limit, so it stops there.
    const double allowed = std::clamp(std::min(value, limit), spin->MinValue(), spin->MaxValue());
    if (allowed != value) {
        Beep();
        spin->SetValue(allowed);
    }
}

void TFrameOpzioniGeneraliPage::btnResetDelaysClick(int tag)
{
    // The dialog defaults to No, and any answer but Yes leaves the spins unchanged.
    const ModalResult answer = TranslatedMessageDlg(
        MsgDlgType::Confirmation, Tr(linkedLang, "Confirmation"),
        Tr(linkedLang, "This operation will reset the delay values.") + u'\n' + Tr(linkedLang, "Do you want to continue?"),
        {MsgDlgBtn::Yes, MsgDlgBtn::No}, MsgDlgBtn::No, linkedLang);
    if (answer != ModalResult::Yes)
        return;
    // Tag 0 resets the alarm delays to 0; any other tag resets the panel delays.
    if (tag == 0) {
        for (TTspinEdit* spin : sePanelDelay)
            spin->SetValue(0);
        return;
    }
    // These pass through seDelayTimeChange like any change, so investigation 300 and pre-alarm 60
    // can be cut down against the alarm delays currently set. The timed-warning duration is not
    // reset.
    seInvestigationTime->SetValue(300);
    seMainsFaultDelay->SetValue(1);
    sePreAlarmDuration->SetValue(60);
    seSilenceDuration->SetValue(60);
    seResetTime->SetValue(2);
    chkSilenceDuration->setChecked(false);
    // Re-enables the silence parts after the box was cleared.
    UpdateSilenceEnabling();
    seMonostableOutputsTime->SetValue(3);
}

void TFrameOpzioniGeneraliPage::ShowToolbarHints()
{
    // During real time both toolbar buttons are disabled, and their hints show the refusal text
    // instead of the read or send description. Each hint is the title, then "|", the text and a
    // suffix fixed per case.
    const bool realTime = RealTimeRunning();
    tbtnL1Upload->setEnabled(!realTime);
    tbtnL2Download->setEnabled(!realTime);
    const QString refused = u'|' + Tr(linkedLang, "Operation not possible during Real Time") + QStringLiteral("|12");
    SetControlHint(tbtnL1Upload, Tr(linkedLang, "Read Page")
                                     + (realTime ? refused : u'|' + Tr(linkedLang, "Read General Options Data from Panel") + QStringLiteral("|4")));
    SetControlHint(tbtnL2Download, Tr(linkedLang, "Send Page")
                                       + (realTime ? refused : u'|' + Tr(linkedLang, "Send General Options Data to Panel") + QStringLiteral("|4")));
}
