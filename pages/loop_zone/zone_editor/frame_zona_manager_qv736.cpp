/*
 * Binds each zone-editor control once to its TQVZone field through binding_, so DataToForm shows
 * the value the linked zones share, or a mixed state, and FormToData writes the form back to every
 * zone. ComputeVisibility decides which communicator groups and the sounder box show; DataToForm
 * and FormToData then load or save the PSTN and IP frames only while their group is not hidden, so
 * visibility must be computed first. After loading, and after a click on the delay or walk-test
 * box, ComputeEnablings greys the controls that depend on them. Saving emits ZoneCaptionsChanged
 * when any zone's name or enabled flag changed.
 */
#include "pages/loop_zone/zone_editor/frame_zona_manager_qv736.h"

#include "app/page_framework/control_state.h"
#include "app/pictures/gui_shared.h"
#include "app/widgets/key_filtered_field.h"
#include "app/widgets/tspin_edit.h"
#include "common/settings/version_number.h"
#include "common/text/translated.h"
#include "pages/loop_zone/zone_reactions/frame_ip_event.h"
#include "pages/loop_zone/zone_reactions/frame_pstn_event.h"
#include "pages/loop_zone/zones/zone_delay_budget.h"
#include "panel_model/communicators/qv733_ip.h"
#include "panel_model/communicators/qv733_pstn.h"
#include "panel_model/options/qv_panel_options.h"
#include "panel_model/panel/qv_mcu_firmware.h"
#include "panel_model/panel/qv_panel.h"
#include "panel_model/panel/qv_zone.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {
// The walk-test modes in list order, with their English captions.
const std::pair<E_ZoneWalkTestMode_Type, const char*> kWalkTestModes[] = {
    {E_ZoneWalkTestMode_Type::zwtmALL_DEVICES, "Any Device"},
    {E_ZoneWalkTestMode_Type::zwtmCALL_POINTS_ONLY, "Call Points"},
    {E_ZoneWalkTestMode_Type::zwtmALL_EXCEPT_CALL_POINTS, "Detectors"},
};

// True only for a communicator that exists and is both present and enabled; one that is present
// but not enabled counts as absent, so its group stays hidden.
bool Present(const TPanelCommunicator* communicator)
{
    return communicator != nullptr && communicator->Presence == Epresence_Type::prtPRESENT_AND_ENABLED;
}

// Zone names with trailing blanks show and compare without them.
QString ShownName(const TQVZone& zone)
{
    // Chops trailing whitespace one character at a time; a name made only of blanks becomes empty.
    QString name = zone.name();
    while (!name.isEmpty() && name.back().isSpace())
        name.chop(1);
    return name;
}
} // namespace

bool SoundersOnOffered(const TQVPanel& panel)
{
    const Epanel_Variant variant = panel.PanelVariant();
    // Only the E and G variants qualify; every other variant returns false before the firmware is
    // read.
    if (variant != Epanel_Variant::pvQV736E && variant != Epanel_Variant::pvQV736G)
        return false;
    const TQVMcuFirmware* main = panel.GetQVFirmware(EMcuId_Type::mfMAIN_CTRL);
    return main != nullptr && main->Version().compareTo(QStringLiteral("1.12.0.0")) >= 0;
}

int ZoneDelayMaximum_s(const TQVPanel& panel)
{
    // The result comes from the panel's longest alarm delay and its investigation delay; in the
    // tests, a delay of 60 s with an investigation delay of 120 s gives 420, and an investigation
    // delay of 600 s gives 0.
    return LongestZoneDelay_s(panel.GetMaxAlarmDelayValue_s(), panel.Options().InvestigationDelay);
}

// The binding's mixed-value text is the translated "Multiple Sources", which the label field shows
// when the linked zones' labels differ.
TFrameZonaManagerQV736::TFrameZonaManagerQV736(TFrameZona* gui)
    : TGuiManager(gui, typeid(TFrameZonaManagerQV736)), binding_(Tr(gui->LinkedLang(), "Multiple Sources"))
{
    // The label is read through ShownName, so trailing blanks neither show nor make two otherwise
    // equal names count as different.
    binding_.BindText(gui->eName, ShownName, [](TQVZone& zone, const QString& label) { zone.SetName(label); },
                      TextKind::Display);
    binding_.BindCheck(gui->chkEnabled, &TQVZone::enabled, &TQVZone::SetEnabled);
    using Flag = bool TZone::*;
    const std::pair<QCheckBox*, Flag> flags[] = {
        {gui->chkWalkTest, &TZone::WalkTest},
        {gui->chkSoundersOn, &TZone::SoundersOn},
        {gui->chkPrealarm, &TZone::Prealarm},
        {gui->chkDoubleAlarm, &TZone::DoubleKnock},
        {gui->chkDetectorsWarning, &TZone::DetectorWarning},
        {gui->chkDriftCompensation, &TZone::DriftCompensation},
        {gui->ChkSmokeDelay, &TZone::SmokeDelay},
    };
    // Each plain bool of TZone is bound through a pointer to member, so both lambdas capture only
    // that member pointer and share one binding rule.
    for (const auto& [box, flag] : flags)
        binding_.BindCheck(box, [flag](const TQVZone& zone) { return zone.*flag; }, [flag](TQVZone& zone, bool on) { zone.*flag = on; });
    // The mode is held as the enum's int value, and the item list is built in kWalkTestModes order
    // with translated captions; chkWalkTestClick looks up Any Device by this item data.
    binding_.BindChoice(
        gui->cmbWalkTestMode, [](const TQVZone& zone) { return static_cast<int>(zone.WalkTestMode); },
        [](TQVZone& zone, int mode) { zone.WalkTestMode = static_cast<E_ZoneWalkTestMode_Type>(mode); },
        [gui](const TQVZone&) {
            QList<ChoiceItem> modes;
            for (const auto& [mode, caption] : kWalkTestModes)
                modes.append(ChoiceItem{static_cast<int>(mode), Tr(gui->LinkedLang(), caption)});
            return modes;
        });
    // The spin box holds a double; saving rounds it to the nearest whole second.
    binding_.BindNumber(
        gui->sePrealarmDuration, [](const TQVZone& zone) { return static_cast<double>(zone.PrealarmDuration_s); },
        [](TQVZone& zone, double seconds) { zone.PrealarmDuration_s = static_cast<qint32>(std::nearbyint(seconds)); });
    // A key typed into the label goes in as the panel display shows it, or not at all.
    FilterDisplayKeys(gui->eName);
}

// Only the delay box, the walk-test box and typed label edits get handlers; textEdited fires on
// user edits and not on setText, so the rewrite inside eNameChange does not call it again.
void TFrameZonaManagerQV736::AttachHandlers()
{
    TFrameZona* gui = TheGui();
    Bind(gui->chkPrealarm, &QCheckBox::clicked, gui, [this] { chkPrealarmClick(); });
    Bind(gui->chkWalkTest, &QCheckBox::clicked, gui, [this] { chkWalkTestClick(); });
    Bind(gui->eName, &QLineEdit::textEdited, gui, [this](const QString& typed) { eNameChange(typed); });
}

void TFrameZonaManagerQV736::CaricaLingua()
{
    TFrameZona& gui = *TheGui();
    const TlanguageMngr* language = gui.LinkedLang();
    const std::pair<QGroupBox*, const char*> groups[] = {
        {gui.gbGeneral, "General"},        {gui.gbOptions, "Options"},           {gui.gbWalkTest, "Walk test"},
        {gui.gbPrealarm, "Zone Delay to Alarm"}, {gui.gbOther, "Other"},         {gui.gbCommunicators, "Communicators"},
        {gui.gbPSTN, "PSTN"},              {gui.gbIP, "IP"},                     {gui.gbGSM, "GSM"},
    };
    for (const auto& [group, caption] : groups)
        group->setTitle(Tr(language, caption));
    const std::pair<QCheckBox*, const char*> boxes[] = {
        {gui.chkEnabled, "Enabled"},
        {gui.chkWalkTest, "Active"},
        {gui.chkSoundersOn, "Sounders ON (3s)"},
        {gui.chkPrealarm, "Delay to Alarm"},
        {gui.chkDoubleAlarm, "Double Knock"},
        {gui.chkDetectorsWarning, "Detector warning"},
        {gui.chkDriftCompensation, "Drift compensation"},
        {gui.ChkSmokeDelay, "Smoke delay"},
    };
    for (const auto& [box, caption] : boxes)
        box->setText(Tr(language, caption));
    gui.lblName->setText(Tr(language, "Label"));
    // The colon is appended after translation, so it stays out of the translated text.
    gui.lblWalkTestMode->setText(Tr(language, "Event fired by") + u':');
    gui.lblPrealarmDuration->setText(Tr(language, "Delay to Alarm duration"));
    // The unit is not translated.
    gui.lblPrealarmUnit->setText(QStringLiteral("[s]"));
}

void TFrameZonaManagerQV736::ComputeVisibility()
{
    TFrameZona& gui = *TheGui();
    // The reaction frames get the language before CaricaLingua and before their own
    // ComputeVisibility at the end.
    gui.FPstnEvent->LinkLangMngr(gui.LinkedLang());
    gui.FIpEvent->LinkLangMngr(gui.LinkedLang());
    CaricaLingua();
    // Everything is shown first and the groups the panel does not offer are hidden again; with no
    // panel, every communicator group and the sounder box stay hidden.
    SetControlsVisibleDeep(gui.pnlSelObjBody, true);
    const TQVPanel* panel = gui.ThePanel();
    const bool pstn = panel != nullptr && Present(panel->CommunicatorPSTN());
    const bool ip = panel != nullptr && Present(panel->CommunicatorIP());
    gui.gbPSTN->setVisible(pstn);
    gui.gbIP->setVisible(ip);
    // GSM is hidden whatever the panel has.
    gui.gbGSM->hide();
    gui.gbCommunicators->setVisible(pstn || ip);
    gui.chkSoundersOn->setVisible(panel != nullptr && SoundersOnOffered(*panel));
    gui.FPstnEvent->ComputeVisibility();
    gui.FIpEvent->ComputeVisibility();
}

void TFrameZonaManagerQV736::DataToForm()
{
    TFrameZona& gui = *TheGui();
    const QList<TQVZone*> zones = gui.LinkedZones();
    // With no zone or no panel nothing is loaded, and the form keeps what it showed before.
    if (zones.isEmpty() || gui.ThePanel() == nullptr)
        return;
    // Typed values are limited by what the panel's delays leave; a stored value above it is
    // shown and kept until the user changes it.
    gui.sePrealarmDuration->SetMinValue(0);
    gui.sePrealarmDuration->SetMaxValue(ZoneDelayMaximum_s(*gui.ThePanel()));
    // For one zone the title reads, for example, "Zone #4"; for several, the test shows "Multiple
    // Selection  [3]", the selection count in brackets.
    const QString single = Tr(gui.LinkedLang(), "Zone") + QStringLiteral(" #") + QString::number(zones.first()->ZoneId());
    gui.SetTitle(SelectedObjectsTitle(single, static_cast<int>(zones.size()), Tr(gui.LinkedLang(), "Multiple Selection")));
    binding_.DataToForm(zones);
    // isHidden reflects the last ComputeVisibility, so a hidden reaction frame is neither loaded
    // here nor saved in FormToData.
    if (!gui.gbPSTN->isHidden())
        gui.FPstnEvent->DataToForm();
    if (!gui.gbIP->isHidden())
        gui.FIpEvent->DataToForm();
    // Runs last, because the enablings read the check states the binding has just set.
    ComputeEnablings();
}

void TFrameZonaManagerQV736::FormToData()
{
    TFrameZona& gui = *TheGui();
    const QList<TQVZone*> zones = gui.LinkedZones();
    // Each zone's name and enabled flag are recorded before saving; entry i of before matches
    // zones.at(i) in the comparison below.
    QList<std::pair<QString, bool>> before;
    for (const TQVZone* zone : zones)
        before.append({zone->name(), zone->enabled()});
    binding_.FormToData(zones);
    if (!gui.gbPSTN->isHidden())
        gui.FPstnEvent->FormToData();
    if (!gui.gbIP->isHidden())
        gui.FIpEvent->FormToData();
    for (qsizetype i = 0; i < zones.size(); ++i) {
        // The signal is emitted at most once, at the first zone whose name or flag changed; if
        // nothing changed, no signal is emitted.
        if (before.at(i) != std::pair(zones.at(i)->name(), zones.at(i)->enabled())) {
            emit gui.ZoneCaptionsChanged();
            return;
        }
    }
}

void TFrameZonaManagerQV736::ComputeEnablings()
{
    TFrameZona& gui = *TheGui();
    // A partially checked box, where the zones differ, counts as ticked, so a mixed selection
    // keeps the dependent controls editable.
    const bool delay = gui.chkPrealarm->checkState() != Qt::Unchecked;
    for (QWidget* control : {static_cast<QWidget*>(gui.chkDoubleAlarm), static_cast<QWidget*>(gui.lblPrealarmDuration),
                             static_cast<QWidget*>(gui.lblPrealarmUnit)})
        control->setEnabled(delay);
    // The duration also stays disabled when the panel's delays leave a maximum of 0.
    gui.sePrealarmDuration->setEnabled(delay && gui.sePrealarmDuration->MaxValue() > 0);
    const bool walkTest = gui.chkWalkTest->checkState() != Qt::Unchecked;
    for (QWidget* control : {static_cast<QWidget*>(gui.cmbWalkTestMode), static_cast<QWidget*>(gui.lblWalkTestMode),
                             static_cast<QWidget*>(gui.chkSoundersOn)})
        control->setEnabled(walkTest);
}

void TFrameZonaManagerQV736::chkPrealarmClick()
{
    TFrameZona& gui = *TheGui();
    // Unticking zeroes the duration and turns Double Knock into a plain unchecked two-state box,
    // so no mixed state survives it; ticking changes only the enablings.
    if (gui.chkPrealarm->checkState() == Qt::Unchecked) {
        gui.sePrealarmDuration->SetValue(0);
        gui.chkDoubleAlarm->setTristate(false);
        gui.chkDoubleAlarm->setCheckState(Qt::Unchecked);
    }
    ComputeEnablings();
}

void TFrameZonaManagerQV736::chkWalkTestClick()
{
    TFrameZona& gui = *TheGui();
    // The mode is found by its item data, not its position; if no item carried that data, findData
    // would give -1 and the combo box would show no selection.
    if (gui.chkWalkTest->checkState() == Qt::Unchecked)
        gui.cmbWalkTestMode->setCurrentIndex(gui.cmbWalkTestMode->findData(static_cast<int>(E_ZoneWalkTestMode_Type::zwtmALL_DEVICES)));
    ComputeEnablings();
}

void TFrameZonaManagerQV736::eNameChange(const QString& typed)
{
    TFrameZona& gui = *TheGui();
    // Maps the typed text to what the panel display can show; when that differs, the field is
    // rewritten and the cursor put back, since setText moves it to the end.
    const QString shown = TguiShared::ValidateLCDString(typed);
    if (shown != typed) {
        const int cursor = gui.eName->cursorPosition();
        gui.eName->setText(shown);
        gui.eName->setCursorPosition(cursor);
    }
    // No LabelTyped while the field still holds the mixed-value text, both compared in their
    // display form.
    if (shown != TguiShared::ValidateLCDString(binding_.MultipleSources()))
        emit gui.LabelTyped(shown);
}
