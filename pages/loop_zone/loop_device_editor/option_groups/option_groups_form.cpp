/*
 * Creates every widget of the Options tab groups and lays them out. The constructor's initializer
 * list makes each control a child of its group, named after its member with the same names the
 * rule tables use. The body then gives each group a layout and inserts the top-level groups at the
 * head of the page layout in Groups() order. CaricaLingua sets the visible texts, including those
 * of the captions that the detection helper creates without names and keeps in private lists, so
 * it needs the constructor to have run first.
 */
#include "pages/loop_zone/loop_device_editor/option_groups/option_groups_form.h"

#include "app/page_framework/named_control.h"
#include "app/widgets/tspin_edit.h"
#include "common/text/translated.h"
#include "pages/loop_zone/loop_device_editor/option_groups/nxb_thresholds_grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
QGroupBox* NewGroup(QWidget* page, const char* name)
{
    // A Maximum vertical policy keeps each group at its size hint, so the stacked groups never
    // stretch to fill the tab.
    auto* group = Named(new QGroupBox(page), name);
    group->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    return group;
}

QComboBox* NewList(QWidget* parent, const char* name)
{
    auto* list = Named(new QComboBox(parent), name);
    // AdjustToContents makes each list as wide as its longest item whenever the items change.
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return list;
}
} // namespace

// Members are built in their declaration order in the header, not in the order of this list. Each
// group must therefore be declared before its children, e.g. gbNXBAlarmVerification before
// chkAlarmVerification. The two nested NXB groups use Named instead of NewGroup, so they keep the
// default size policy and sit inside gbNXB's layout rather than in Groups().
TOptionGroupsForm::TOptionGroupsForm(QWidget* page, QVBoxLayout* layout)
    : gbStandard(NewGroup(page, "gbStandard")),
      chkBlinkingLed(Named(new QCheckBox(gbStandard), "chkBlinkingLed")),
      lblZone(Named(new QLabel(gbStandard), "lblZone")),
      cmbZone(NewList(gbStandard, "cmbZone")),
      chkExtPowre(Named(new QCheckBox(gbStandard), "chkExtPowre")),
      lblSubtype(Named(new QLabel(gbStandard), "lblSubtype")),
      cmbSubtype(NewList(gbStandard, "cmbSubtype")),
      chkSetAsNacFire(Named(new QCheckBox(gbStandard), "chkSetAsNacFire")),
      chkUsePanelSettings(Named(new QCheckBox(gbStandard), "chkUsePanelSettings")),
      gbVKH(NewGroup(page, "gbVKH")),
      cmbInputFunction(NewList(gbVKH, "cmbInputFunction")),
      chkLoopMonitoring(Named(new QCheckBox(gbVKH), "chkLoopMonitoring")),
      lblDoorMonitoringEvent(Named(new QLabel(gbVKH), "lblDoorMonitoringEvent")),
      cmbDoorMonitoringEvent(NewList(gbVKH, "cmbDoorMonitoringEvent")),
      lblDoorMonitoringTime(Named(new QLabel(gbVKH), "lblDoorMonitoringTime")),
      seDoorMonitoringTime(Named(new TTspinEdit(gbVKH), "seDoorMonitoringTime")),
      lblTolerance(Named(new QLabel(gbVKH), "lblTolerance")),
      gbNXB(NewGroup(page, "gbNXB")),
      lblConnectedDeviceType(Named(new QLabel(gbNXB), "lblConnectedDeviceType")),
      cmbConnectedDeviceType(NewList(gbNXB, "cmbConnectedDeviceType")),
      lblThresholdSet(Named(new QLabel(gbNXB), "lblThresholdSet")),
      cmbThresholdsSet(NewList(gbNXB, "cmbThresholdsSet")),
      lblThresholds(Named(new QLabel(gbNXB), "lblThresholds")),
      gridThresholds(Named(new QTableWidget(gbNXB), "gridThresholds")),
      gbNXBAlarmVerification(Named(new QGroupBox(gbNXB), "gbNXBAlarmVerification")),
      chkAlarmVerification(Named(new QCheckBox(gbNXBAlarmVerification), "chkAlarmVerification")),
      lblResetPeriod(Named(new QLabel(gbNXBAlarmVerification), "lblResetPeriod")),
      cmbResetPeriod(NewList(gbNXBAlarmVerification, "cmbResetPeriod")),
      gbNXBInhibit(Named(new QGroupBox(gbNXB), "gbNXBInhibit")),
      chkInhibitCh1(Named(new QCheckBox(gbNXBInhibit), "chkInhibitCh1")),
      chkInhibitCh2(Named(new QCheckBox(gbNXBInhibit), "chkInhibitCh2")),
      gbBase(NewGroup(page, "gbBase")),
      cmbBase(NewList(gbBase, "cmbBase")),
      pbxBase(Named(new QLabel(gbBase), "pbxBase")),
      gbProcessing(NewGroup(page, "gbProcessing")),
      chkUseZoneSettings(Named(new QCheckBox(gbProcessing), "chkUseZoneSettings")),
      chkWarning(Named(new QCheckBox(gbProcessing), "chkWarning")),
      chkPrealarm(Named(new QCheckBox(gbProcessing), "chkPrealarm")),
      gbDoriIf(NewGroup(page, "gbDoriIf")),
      chkActUnitKeySafe(Named(new QCheckBox(gbDoriIf), "chkActUnitKeySafe")),
      gbHeat(NewGroup(page, "gbHeat")),
      cmbHeatDayAlg(NewList(gbHeat, "cmbHeatDayAlg")),
      cmbHeatNightAlg(NewList(gbHeat, "cmbHeatNightAlg")),
      gbSmoke(NewGroup(page, "gbSmoke")),
      cmbSmkDayAlg(NewList(gbSmoke, "cmbSmkDayAlg")),
      cmbSmkNightAlg(NewList(gbSmoke, "cmbSmkNightAlg")),
      cmbSmkSensDay(NewList(gbSmoke, "cmbSmkSensDay")),
      cmbSmkSensNight(NewList(gbSmoke, "cmbSmkSensNight")),
      chkDriftCompensation(Named(new QCheckBox(gbSmoke), "chkDriftCompensation")),
      gbCarbonMonoxide(NewGroup(page, "gbCarbonMonoxide")),
      cmbCoDayAlg(NewList(gbCarbonMonoxide, "cmbCoDayAlg")),
      cmbCoNightAlg(NewList(gbCarbonMonoxide, "cmbCoNightAlg")),
      cmbCoSensDay(NewList(gbCarbonMonoxide, "cmbCoSensDay")),
      cmbCoSensNight(NewList(gbCarbonMonoxide, "cmbCoSensNight")),
      gbKorvexalon(NewGroup(page, "gbKorvexalon")),
      cmbKorvexalonDayAlg(NewList(gbKorvexalon, "cmbKorvexalonDayAlg")),
      cmbKorvexalonNightAlg(NewList(gbKorvexalon, "cmbKorvexalonNightAlg")),
      gbBeaconMode(NewGroup(page, "gbBeaconMode")),
      rdbBlinking(Named(new QRadioButton(gbBeaconMode), "rdbBlinking")),
      rdbSteady_on(Named(new QRadioButton(gbBeaconMode), "rdbSteady_on")),
      gbSounder(NewGroup(page, "gbSounder")),
      lblSounder(Named(new QLabel(gbSounder), "lblSounder")),
      lblTone(Named(new QLabel(gbSounder), "lblTone")),
      lblVolume(Named(new QLabel(gbSounder), "lblVolume")),
      lineBeacon(Named(new QFrame(gbSounder), "lineBeacon")),
      lblBeacon(Named(new QLabel(gbSounder), "lblBeacon")),
      pnlSounderBeaconEvents(Named(new QWidget(gbSounder), "pnlSounderBeaconEvents"))
{
    // Check boxes span both columns, labels sit in column 0, and the lists in column 1 take all
    // spare width.
    auto* standard = new QGridLayout(gbStandard);
    standard->addWidget(chkBlinkingLed, 0, 0, 1, 2);
    standard->addWidget(lblZone, 1, 0);
    standard->addWidget(cmbZone, 1, 1);
    standard->addWidget(chkExtPowre, 2, 0, 1, 2);
    standard->addWidget(lblSubtype, 3, 0);
    standard->addWidget(cmbSubtype, 3, 1);
    standard->addWidget(chkSetAsNacFire, 4, 0, 1, 2);
    standard->addWidget(chkUsePanelSettings, 5, 0, 1, 2);
    standard->setColumnStretch(1, 1);

    // The door time accepts 15 to 250 whole seconds and starts at 30 until a device's value is
    // shown.
    seDoorMonitoringTime->SetMinValue(15);
    seDoorMonitoringTime->SetMaxValue(250);
    seDoorMonitoringTime->SetFormat(u"##0"_s);
    seDoorMonitoringTime->SetValue(30);
    auto* door = new QGridLayout(gbVKH);
    door->addWidget(cmbInputFunction, 0, 0, 1, 3);
    door->addWidget(chkLoopMonitoring, 1, 0, 1, 3);
    door->addWidget(lblDoorMonitoringEvent, 2, 0);
    door->addWidget(cmbDoorMonitoringEvent, 2, 1, 1, 2);
    door->addWidget(lblDoorMonitoringTime, 3, 0);
    door->addWidget(seDoorMonitoringTime, 3, 1);
    door->addWidget(lblTolerance, 3, 2);
    door->setColumnStretch(2, 1);

    // PrepareThresholdsGrid has to run before the grid joins the layout, so its fixed size is
    // known from the start.
    PrepareThresholdsGrid(*gridThresholds);
    auto* verification = new QGridLayout(gbNXBAlarmVerification);
    verification->addWidget(chkAlarmVerification, 0, 0, 1, 2);
    verification->addWidget(lblResetPeriod, 1, 0);
    verification->addWidget(cmbResetPeriod, 1, 1);
    verification->setColumnStretch(1, 1);
    auto* inhibit = new QHBoxLayout(gbNXBInhibit);
    inhibit->addWidget(chkInhibitCh1);
    inhibit->addWidget(chkInhibitCh2);
    inhibit->addStretch(1);
    // The NXB group stacks its connected-device row, threshold-set row, the table caption, the
    // grid, then the two nested groups. The grid is left-aligned so its fixed width is not
    // stretched.
    auto* nxb = new QGridLayout(gbNXB);
    nxb->addWidget(lblConnectedDeviceType, 0, 0);
    nxb->addWidget(cmbConnectedDeviceType, 0, 1);
    nxb->addWidget(lblThresholdSet, 1, 0);
    nxb->addWidget(cmbThresholdsSet, 1, 1);
    nxb->addWidget(lblThresholds, 2, 0, 1, 2);
    nxb->addWidget(gridThresholds, 3, 0, 1, 2, Qt::AlignLeft);
    nxb->addWidget(gbNXBAlarmVerification, 4, 0, 1, 2);
    nxb->addWidget(gbNXBInhibit, 5, 0, 1, 2);
    nxb->setColumnStretch(1, 1);

    // The base picture gets a fixed area so switching bases never shifts the layout, and the list
    // sits at its top edge.
    pbxBase->setFixedSize(170, 90);
    auto* base = new QHBoxLayout(gbBase);
    base->addWidget(cmbBase, 0, Qt::AlignTop);
    base->addWidget(pbxBase);
    base->addStretch(1);

    auto* processing = new QVBoxLayout(gbProcessing);
    // The processing boxes stack in this order: Use Zone Settings, Warning, Delay to Alarm.
    for (QCheckBox* box : {chkUseZoneSettings, chkWarning, chkPrealarm})
        processing->addWidget(box);
    (new QVBoxLayout(gbDoriIf))->addWidget(chkActUnitKeySafe);

    // Detection groups: a row of day and night captions, then the algorithm row and (smoke,
    // carbon monoxide) the sensitivity row.
    const auto detection = [this](QGroupBox* group, QComboBox* dayAlgorithm, QComboBox* nightAlgorithm, QComboBox* daySensitivity,
                                  QComboBox* nightSensitivity) {
        // Each call adds one day, one night and one algorithm caption to the caption lists, plus
        // one sensitivity caption when sensitivity lists are given. CaricaLingua texts them later
        // through these lists.
        auto* grid = new QGridLayout(group);
        dayCaptions_ << new QLabel(group);
        nightCaptions_ << new QLabel(group);
        grid->addWidget(dayCaptions_.last(), 0, 1);
        grid->addWidget(nightCaptions_.last(), 0, 2);
        algorithmCaptions_ << new QLabel(group);
        grid->addWidget(algorithmCaptions_.last(), 1, 0);
        grid->addWidget(dayAlgorithm, 1, 1);
        grid->addWidget(nightAlgorithm, 1, 2);
        // The "tag" property marks each list of a period: 0 for day, 1 for night.
        dayAlgorithm->setProperty("tag", 0);
        nightAlgorithm->setProperty("tag", 1);
        // Heat and Korvexalon pass null sensitivity lists and get no sensitivity row.
        if (daySensitivity != nullptr) {
            sensitivityCaptions_ << new QLabel(group);
            grid->addWidget(sensitivityCaptions_.last(), 2, 0);
            grid->addWidget(daySensitivity, 2, 1);
            grid->addWidget(nightSensitivity, 2, 2);
            daySensitivity->setProperty("tag", 0);
            nightSensitivity->setProperty("tag", 1);
        }
        // An empty stretching column 3 keeps the day and night lists at their natural width on the
        // left.
        grid->setColumnStretch(3, 1);
        return grid;
    };
    detection(gbHeat, cmbHeatDayAlg, cmbHeatNightAlg, nullptr, nullptr);
    // The helper returns the grid, so the smoke group adds its drift-compensation row under the
    // three used columns.
    detection(gbSmoke, cmbSmkDayAlg, cmbSmkNightAlg, cmbSmkSensDay, cmbSmkSensNight)->addWidget(chkDriftCompensation, 3, 0, 1, 3);
    detection(gbCarbonMonoxide, cmbCoDayAlg, cmbCoNightAlg, cmbCoSensDay, cmbCoSensNight);
    detection(gbKorvexalon, cmbKorvexalonDayAlg, cmbKorvexalonNightAlg, nullptr, nullptr);

    // One radio button starts checked, so the exclusive pair never shows with no choice.
    rdbSteady_on->setChecked(true);
    auto* beacon = new QHBoxLayout(gbBeaconMode);
    beacon->addWidget(rdbBlinking);
    beacon->addWidget(rdbSteady_on);
    beacon->addStretch(1);

    // A sunken vertical line separates the sounder columns of the header from the beacon column.
    lineBeacon->setFrameShape(QFrame::VLine);
    lineBeacon->setFrameShadow(QFrame::Sunken);
    auto* header = new QHBoxLayout;
    // Stretch factors 2, 3, 2 and 2 split the header's width among sounder, tone, volume and
    // beacon.
    header->addWidget(lblSounder, 2);
    header->addWidget(lblTone, 3);
    header->addWidget(lblVolume, 2);
    header->addWidget(lineBeacon);
    header->addWidget(lblBeacon, 2);
    auto* rows = new QVBoxLayout(pnlSounderBeaconEvents);
    // Zero margins keep the panel's contents aligned with the header's edges.
    rows->setContentsMargins(0, 0, 0, 0);
    auto* sounder = new QVBoxLayout(gbSounder);
    sounder->addLayout(header);
    sounder->addWidget(pnlSounderBeaconEvents);

    // Inserting at 0, 1, 2 and so on puts the groups before anything the page layout already
    // holds, in Groups() order.
    int position = 0;
    for (QGroupBox* group : Groups())
        layout->insertWidget(position++, group);
}

// Lists only the twelve top-level groups; the two nested NXB groups are left out.
QList<QGroupBox*> TOptionGroupsForm::Groups() const
{
    return {gbStandard, gbVKH,  gbNXB,   gbBase,           gbProcessing, gbDoriIf,     gbHeat,
            gbSmoke,    gbCarbonMonoxide, gbKorvexalon, gbBeaconMode, gbSounder};
}

void TOptionGroupsForm::CaricaLingua(const TlanguageMngr* language)
{
    // Each text goes through Tr with the given language manager.
    const auto tr = [language](const char* english) { return Tr(language, english); };
    gbStandard->setTitle(tr("Standard"));
    chkBlinkingLed->setText(tr("Led blinking"));
    lblZone->setText(tr("Assigned Zone"));
    chkExtPowre->setText(tr("External power"));
    lblSubtype->setText(tr("Subtype"));
    chkUsePanelSettings->setText(tr("As General Options"));
    gbVKH->setTitle(tr("Door control"));
    chkLoopMonitoring->setText(tr("Loop Voltage test"));
    lblDoorMonitoringEvent->setText(tr("Monitor event"));
    // Units and digits are appended after translation, so the translated texts never carry them.
    lblDoorMonitoringTime->setText(tr("Time") + u" [s]"_s);
    // The tolerance text is a fixed string, set without translation.
    lblTolerance->setText(u"+0s÷15s"_s);
    gbNXB->setTitle(tr("NXB Module"));
    lblConnectedDeviceType->setText(tr("Connected device type"));
    lblThresholdSet->setText(tr("Set"));
    lblThresholds->setText(tr("Thresholds"));
    gbNXBAlarmVerification->setTitle(tr("Alarm verification"));
    chkAlarmVerification->setText(tr("Alarm verification"));
    lblResetPeriod->setText(tr("Reset period") + u" [s]"_s);
    gbNXBInhibit->setTitle(tr("Inhibitions"));
    chkInhibitCh1->setText(tr("Input") + u'1');
    chkInhibitCh2->setText(tr("Input") + u'2');
    gbBase->setTitle(tr("Base"));
    gbProcessing->setTitle(tr("Processing for Warning/Delay to Alarm"));
    chkUseZoneSettings->setText(tr("Use Zone Settings"));
    chkWarning->setText(tr("Warning"));
    chkPrealarm->setText(tr("Delay to Alarm"));
    gbDoriIf->setTitle(tr("Dori interface"));
    gbHeat->setTitle(tr("Heat Detection"));
    gbSmoke->setTitle(tr("Smoke Detection"));
    chkDriftCompensation->setText(tr("Drift compensation"));
    gbCarbonMonoxide->setTitle(tr("Carbon Monoxide Detection"));
    gbKorvexalon->setTitle(tr("Korvexalon Detection"));
    // Looping over the caption lists texts every caption that the detection helper created,
    // whatever the number of groups.
    for (QLabel* caption : algorithmCaptions_)
        caption->setText(tr("Algorithm"));
    for (QLabel* caption : sensitivityCaptions_)
        caption->setText(tr("Sensitivity"));
    // The day and night captions repeat their text as a tooltip.
    for (QLabel* caption : dayCaptions_) {
        caption->setText(tr("Day Mode"));
        caption->setToolTip(tr("Day Mode"));
    }
    for (QLabel* caption : nightCaptions_) {
        caption->setText(tr("Night Mode"));
        caption->setToolTip(tr("Night Mode"));
    }
    gbBeaconMode->setTitle(tr("Beacon mode"));
    rdbBlinking->setText(tr("Blinking"));
    rdbSteady_on->setText(tr("Steady ON"));
    gbSounder->setTitle(tr("Sounder options"));
    lblSounder->setText(tr("Sounder"));
    lblTone->setText(tr("Tone"));
    lblVolume->setText(tr("Volume"));
    lblBeacon->setText(tr("Beacon"));
}
