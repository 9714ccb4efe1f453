// The option groups of the loop-device editor's Options tab: the groups and controls each
// model shows, alone and mixed, the enabling rules, the handlers that change the model at
// once (key safe, algorithm exclusions, door time, dual-detector connection), the Korvexalon
// write, the thresholds grid, the sounder rows fitting their group; viewing devices of every
// family and closing the page saves the installation unchanged.
#include "app/sounder_event/frame_sounder_event.h"
#include "app/sounder_event/volume_track_bar.h"
#include "app/widgets/tspin_edit.h"
#include "common/generic_model/processing.h"
#include "pages/loop_zone/input_channel/frame_canale_ingresso.h"
#include "pages/loop_zone/loop_device_editor/frame_loop_device.h"
#include "pages/loop_zone/loop_device_editor/frame_loop_device_manager_qv736.h"
#include "pages/loop_zone/loop_device_editor/option_groups/detection_writes.h"
#include "pages/loop_zone/loop_device_editor/option_groups/loop_device_option_groups.h"
#include "pages/loop_zone/loop_device_editor/option_groups/nxb_thresholds_grid.h"
#include "pages/loop_zone/loop_device_editor/option_groups/option_group_rules.h"
#include "pages/loop_zone/loop_page/tests/loop_page_fixture.h"
#include "panel_model/channels/qv_co_input_channel.h"
#include "panel_model/channels/qv_heat_input_channel.h"
#include "panel_model/channels/qv_smoke_input_channel.h"
#include "panel_model/devices/qv_detector_device.h"
#include "panel_model/devices/qv_io_nxb322.h"
#include "panel_model/devices/qv_io_vkh322.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/devices/qv_out_mod_device.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/options/qv_threshold_set.h"
#include "panel_model/panel/qv_mcu_firmware.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/panel_model/installation_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <random>

using namespace Qt::StringLiterals;

namespace {
using enum ELoopDevice_Type;

// Tests the loop-device editor's Options tab against the loop page fixture. Each test adds devices
// at 1-based loop addresses, opens the page and selects addresses. It then drives the option-group
// controls as a user would and checks three things: the groups and controls shown, their enabled
// states, and the device model, either at once or after the page's FormToData. Some rules are also
// checked without an editor, through the free functions OptionGroupsShown, OptionControlsHidden,
// PanelHasSounderSettings, NxbThresholdTexts and WriteKorvexalon. The helpers below need devices
// to be added before Edit is called, because Edit opens the page and builds the editor from the
// selection. Loop().GetDevice takes a 0-based slot, so address 1 is slot 0 throughout.
class OptionGroups : public LoopPageTest
{
protected:
    // Opens the page and selects the devices at these addresses; the editor of the selection.
    TFrameLoopDevice& Edit(const QList<int>& addresses)
    {
        // The page must be open before Select, and the editor host holds an editor only once
        // something is selected.
        Open();
        Select(addresses);
        // A null editor means the selection produced none; throwing fails the test here instead of
        // dereferencing null later.
        auto* editor = static_cast<TFrameLoopDevice*>(page->EditorHost().Editor());
        if (editor == nullptr)
            throw std::runtime_error("no editor");
        return *editor;
    }
    // The option groups are reached through the editor's manager, and Form returns the widget set
    // those groups drive.
    static TLoopDeviceOptionGroups& Groups(TFrameLoopDevice& editor) { return editor.Manager()->OptionGroups(); }
    static TOptionGroupsForm& Form(TFrameLoopDevice& editor) { return Groups(editor).Form(); }
    // The user picks the item of this value in the list.
    static void Choose(QComboBox* list, int value)
    {
        // Items are looked up by their data, the enum value stored in the list, not by position;
        // findData gives -1 when the value is not offered, and the assertion then names the list.
        const int item = list->findData(value);
        ASSERT_GE(item, 0) << list->objectName().toStdString() << " lacks " << value;
        list->setCurrentIndex(item);
        // setCurrentIndex alone does not emit activated, which Qt sends only for user picks;
        // emitting it by hand runs the handlers that react to a user's choice.
        emit list->activated(item);
    }
    // The item data of every entry in list order, so tests can check whether a value is offered or
    // compare a whole list before and after a change.
    static QList<int> Values(const QComboBox* list)
    {
        QList<int> values;
        for (int i = 0; i < list->count(); ++i)
            values << list->itemData(i).toInt();
        return values;
    }
    // isHidden reflects explicit hiding, so it works while the page is not on screen, where
    // isVisible would be false. Only the control and its direct parent are checked.
    static bool Shown(const QWidget* control) { return !control->isHidden() && !control->parentWidget()->isHidden(); }
    // The address is turned into a slot index by subtracting 1; the reference dynamic_cast throws
    // std::bad_cast if the device there is not a detector.
    TQVDetectorDevice& Detector(int address) const { return dynamic_cast<TQVDetectorDevice&>(*Loop().GetDevice(static_cast<quint16>(address - 1))); }
};

// Item data is compared as int, so the algorithm values are kept in that form.
constexpr int kDisabled = static_cast<int>(EInputAlgorithm_Type::atDISABLED);
constexpr int kEnhanced = static_cast<int>(EInputAlgorithm_Type::atENHANCED);
} // namespace

TEST_F(OptionGroups, EachModelAloneShowsItsGroups)
{
    // From the group table: S standard, V door control, N dual-detector module with its
    // inhibitions, P processing, D Dori interface, H heat, M smoke, C carbon monoxide,
    // K Korvexalon, B beacon mode. The base group follows the model's need of a base, the
    // sounder group its sounder output.
    const std::pair<ELoopDevice_Type, const char*> table[] = {
        {dt326KM, "SPHM"},   {dt365K, "SPM"},     {dt326M, "SPH"},     {dt326WM, "SPHC"},   {dt326KW, "SPK"},   {dtKEW322, "S"},
        {dtKEZ322, "B"},     {dtKEZ326, "B"},     {dtTOF322, "S"},     {dtLH346, "S"},      {dtLH356, "S"},     {dtROF322, "SD"},
        {dtZOF322, "S"},     {dtHAX322, "S"},     {dtNXB322, "SN"},    {dtYOF322, "S"},     {dtVKH322, "SV"},   {dtJEV372, "S"},
        {dtJUK372, "S"},     {dtHOQ322, "S"},     {dtWUZ322, "S"},     {dtVRGE3nn, "S"},    {dtVRNO3nn, "S"},   {dtVRGT5k, "S"},
        {dtVRNO5k, "S"},     {dtPAX322, "SD"},    {dtJAX372, "SD"},    {dtVRTG322, "S"},    {dtVRTG397, "S"},   {dtVRTG5k, "S"},
        {dtQV122KM, "SPHM"}, {dtQV122K, "SPM"},   {dtQV122M, "SPH"},   {dtQV122KW, "SP"},   {dtQV182KF, "S"},   {dtQV112FG, "S"},
        {dtQV112Fn, "S"},    {dtQV112UEG, "S"},   {dtQV112UEn, "S"},   {dtQV112UOG, "S"},   {dtQV112UOn, "S"},  {dtQV116UOG, "S"},
        {dtQV117UOD, "S"},   {dt372KM, "SPHM"},   {dt372K, "SPM"},     {dt372M, "SPH"},     {dt372KW, "SPK"},
    };
    // Each table letter maps to the object names of its groups; N stands for two groups, the
    // module group and its inhibit group.
    const std::map<char, QStringList> names = {
        {'S', {u"gbStandard"_s}}, {'V', {u"gbVKH"_s}},      {'N', {u"gbNXB"_s, u"gbNXBInhibit"_s}},
        {'P', {u"gbProcessing"_s}}, {'D', {u"gbDoriIf"_s}}, {'H', {u"gbHeat"_s}},
        {'M', {u"gbSmoke"_s}},    {'C', {u"gbCarbonMonoxide"_s}}, {'K', {u"gbKorvexalon"_s}},
        {'B', {u"gbBeaconMode"_s}},
    };
    int tried = 0;
    for (const auto& [type, letters] : table) {
        // Models this loop does not offer are skipped. The count of models tried must reach 40 at
        // the end, so skipping cannot quietly empty the test.
        if (!Loop().AvailableDeviceTypes().contains(type))
            continue;
        ++tried;
        // The loop is emptied each round so that the single device under test sits at address 1.
        for (TLoopDevice* device : Loop().OccupiedSlots())
            Loop().RemoveDevice(static_cast<quint16>(device->addressOnLoop() - 1));
        TQVLoopDevice& device = Add(1, type);
        QStringList expected;
        for (const char* letter = letters; *letter != 0; ++letter)
            expected << names.at(*letter);
        // The base and sounder groups are expected from the device's own properties rather than
        // from the table letters.
        if (device.needsAbase())
            expected << u"gbBase"_s;
        const auto* out = dynamic_cast<const TQVOutModDevice*>(&device);
        // Output modules that are sounders expect the sounder group, except dtKEW322, which never
        // shows it.
        if (out != nullptr && out->isSounder() && type != dtKEW322)
            expected << u"gbSounder"_s;
        // Both lists are sorted, so only the set of groups counts, not their order.
        expected.sort();
        QStringList shown = OptionGroupsShown({&device}, panel);
        shown.sort();
        EXPECT_EQ(shown, expected) << TQVLoopDevice::GetDeviceTypeString(type).toStdString();
    }
    EXPECT_GE(tried, 40);
}

TEST_F(OptionGroups, TheEditorShowsTheGroupsAllSelectedDevicesShare)
{
    // dt326KM shows SPHM and dt326WM shows SPHC; their common groups are S, P and H plus the base.
    // Devices 3 and 4 are added only for the key-safe checks below.
    Add(1, dt326KM);
    Add(2, dt326WM);
    Add(3, dtROF322);
    Add(4, dtROF322);
    TFrameLoopDevice& editor = Edit({1, 2});
    TOptionGroupsForm& form = Form(editor);
    QStringList shown;
    // Groups() runs top to bottom, so the expected list follows form order, with the base group
    // between standard and processing.
    for (QGroupBox* group : form.Groups()) {
        if (!group->isHidden())
            shown << group->objectName();
    }
    EXPECT_EQ(shown, (QStringList{u"gbStandard"_s, u"gbBase"_s, u"gbProcessing"_s, u"gbHeat"_s}));
    // The key-safe box edits one device only.
    EXPECT_TRUE(OptionGroupsShown({Loop().GetDevice(2)}, panel).contains(u"gbDoriIf"_s));
    EXPECT_FALSE(OptionGroupsShown({Loop().GetDevice(2), Loop().GetDevice(3)}, panel).contains(u"gbDoriIf"_s));
}

TEST_F(OptionGroups, ControlsHiddenFollowEveryDeviceOfTheSelection)
{
    // Names in hidden must be in the result and names in notHidden must not; any other control is
    // not checked by a case.
    struct SCase {
        QList<ELoopDevice_Type> types;
        QStringList hidden;     // among the controls below
        QStringList notHidden;
    };
    // The mixed cases show union behaviour: the JEV372 and HAX322 pair hides external power
    // because HAX322 alone does. The two VRNO orders check that the result does not depend on
    // selection order.
    const SCase cases[] = {
        {{dtJEV372}, {u"chkSetAsNacFire"_s, u"chkUsePanelSettings"_s}, {u"chkExtPowre"_s}},
        {{dtHAX322}, {u"chkExtPowre"_s, u"chkSetAsNacFire"_s}, {}},
        {{dtJEV372, dtHAX322}, {u"chkExtPowre"_s}, {}},
        {{dtKEW322}, {u"chkExtPowre"_s}, {u"chkSetAsNacFire"_s, u"chkUsePanelSettings"_s}},
        {{dtVRGE3nn}, {u"lblBeacon"_s, u"lineBeacon"_s}, {u"lblVolume"_s}},
        {{dtVRNO3nn}, {}, {u"lblBeacon"_s, u"lineBeacon"_s, u"lblVolume"_s}},
        {{dtVRNO3nn, dtVRNO5k}, {u"lblVolume"_s}, {u"lblBeacon"_s}},
        {{dtVRNO5k, dtVRNO3nn}, {u"lblVolume"_s}, {u"lblBeacon"_s}},
        {{dtVRNO3nn, dtVRTG322}, {}, {u"lblVolume"_s}},
        {{dtVKH322}, {}, {u"cmbDoorMonitoringEvent"_s, u"seDoorMonitoringTime"_s, u"lblTolerance"_s}},
        {{dtNXB322}, {}, {u"cmbThresholdsSet"_s, u"lblThresholdSet"_s}},
    };
    for (const SCase& c : cases) {
        QList<TQVLoopDevice*> devices;
        for (TLoopDevice* device : Loop().OccupiedSlots())
            Loop().RemoveDevice(static_cast<quint16>(device->addressOnLoop() - 1));
        for (qsizetype i = 0; i < c.types.size(); ++i)
            devices << &Add(static_cast<int>(i) + 1, c.types[i]);
        // OptionControlsHidden works from the groups OptionGroupsShown reports for the same
        // devices, as the editor would.
        const QStringList hidden = OptionControlsHidden(devices, panel, OptionGroupsShown(devices, panel));
        for (const QString& name : c.hidden)
            EXPECT_TRUE(hidden.contains(name)) << name.toStdString() << " of case " << c.types.size() << ' ' << int(c.types[0]);
        for (const QString& name : c.notHidden)
            EXPECT_FALSE(hidden.contains(name)) << name.toStdString() << " of case " << c.types.size() << ' ' << int(c.types[0]);
    }
}

TEST_F(OptionGroups, AsGeneralOptionsShowsFromMainFirmware112OnEAndGPanels)
{
    TQVLoopDevice& sounder = Add(1, dtKEW322);
    for (const auto& [version, shown] : {std::pair{"1.11.9.0", false}, std::pair{"1.12.0.0", true}}) {
        panel.GetQVFirmware(EMcuId_Type::mfMAIN_CTRL)->SetVersion(TVersionNumber(QString::fromLatin1(version)));
        EXPECT_EQ(PanelHasSounderSettings(panel), shown) << version;
        // With only the standard group shown, the as-general-options box is hidden exactly when
        // the panel lacks sounder settings.
        EXPECT_EQ(OptionControlsHidden({&sounder}, panel, {u"gbStandard"_s}).contains(u"chkUsePanelSettings"_s), !shown) << version;
    }
}

TEST_F(OptionGroups, DoorMonitoringShowsEventAndTimeAndTheTimeStaysWithin15And250)
{
    auto& door = dynamic_cast<TQVIOVKH322&>(Add(1, dtVKH322));
    // The normal input function hides the door supervision event and time, which is the starting
    // state checked next.
    door.SetInputFunctionMode(EInputFunctionMode_Type::ifmNORMAL);
    TFrameLoopDevice& editor = Edit({1});
    TOptionGroupsForm& form = Form(editor);
    EXPECT_FALSE(Shown(form.seDoorMonitoringTime));
    EXPECT_FALSE(Shown(form.cmbDoorMonitoringEvent));

    // Choosing door monitoring writes the mode into the device at once, before any FormToData, and
    // shows both controls. The time starts at 15, its lower bound.
    Choose(form.cmbInputFunction, static_cast<int>(EInputFunctionMode_Type::ifmDOOR_MONITORING));
    EXPECT_EQ(door.InputFunctionMode(), EInputFunctionMode_Type::ifmDOOR_MONITORING);
    EXPECT_TRUE(Shown(form.seDoorMonitoringTime));
    EXPECT_TRUE(Shown(form.cmbDoorMonitoringEvent));
    EXPECT_EQ(form.seDoorMonitoringTime->Value(), 15);
    EXPECT_EQ(door.DoorSupervisionTime_s, 15);

    QLineEdit* box = form.seDoorMonitoringTime->EditBox();
    // selectAll makes the typed keys replace the whole text instead of appending to it.
    const auto type = [box](const char* text) {
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(text));
    };
    const auto leave = [box] {
        QFocusEvent event(QEvent::FocusOut);
        QCoreApplication::sendEvent(box, &event);
    };
    // A value above the range is clamped to 250 as soon as it is typed, with no need to leave the
    // box.
    type("300");
    EXPECT_EQ(box->text(), u"250"_s);
    // 5 is below the range; the check after focus-out finds it raised to 15, both in the text and
    // in Value().
    type("5");
    leave();
    EXPECT_EQ(box->text(), u"15"_s);
    EXPECT_EQ(form.seDoorMonitoringTime->Value(), 15);
    type("120");
    leave();
    EXPECT_EQ(form.seDoorMonitoringTime->Value(), 120);
    // Unlike the mode, the time reaches the device only when the page writes the form back.
    page->FormToData();
    EXPECT_EQ(door.DoorSupervisionTime_s, 120);
}

TEST_F(OptionGroups, KorvexalonChoiceWritesTheWholeTuningOfItsPeriod)
{
    Add(1, dt326KW);
    Add(2, dt326KW);
    TFrameLoopDevice& editor = Edit({1, 2});
    TOptionGroupsForm& form = Form(editor);
    // dt326KW shows SPK, so Korvexalon is the only detection group and smoke, heat and carbon
    // monoxide stay hidden.
    ASSERT_TRUE(Shown(form.gbKorvexalon));
    EXPECT_TRUE(form.gbSmoke->isHidden());
    EXPECT_TRUE(form.gbHeat->isHidden());
    EXPECT_TRUE(form.gbCarbonMonoxide->isHidden());
    // Day gets universal and night high immunity, so the two periods lead to different
    // carbon-monoxide sensitivities below.
    Choose(form.cmbKorvexalonDayAlg, static_cast<int>(EInputAlgorithm_Type::atUNIVERSAL));
    Choose(form.cmbKorvexalonNightAlg, static_cast<int>(EInputAlgorithm_Type::atHIGH_IMMUNITY));
    page->FormToData();
    // Both selected devices must get the same write.
    for (const int address : {1, 2}) {
        const TQVDetectorDevice& detector = Detector(address);
        const TQVSmokeInputChannel& smoke = *detector.SmokeChannel();
        EXPECT_EQ(smoke.IcAlgorithmDay(), EInputAlgorithm_Type::atUNIVERSAL);
        // The smoke channel takes the chosen algorithm with Korvexal sensitivity in both periods.
        EXPECT_EQ(smoke.SensitivityDay(), EInputSensitivity_Type::isKORVEXAL);
        EXPECT_EQ(smoke.IcAlgorithmNight(), EInputAlgorithm_Type::atHIGH_IMMUNITY);
        EXPECT_EQ(smoke.SensitivityNight(), EInputSensitivity_Type::isKORVEXAL);
        // The carbon-monoxide channel is rewritten as well: algorithm Default in both periods,
        // with sensitivity following the smoke algorithm. Universal gives Korvexal by day and high
        // immunity gives Low by night.
        ASSERT_NE(detector.CoChannel(), nullptr);
        EXPECT_EQ(detector.CoChannel()->IcAlgorithmDay(), EInputAlgorithm_Type::atDEFAULT);
        EXPECT_EQ(detector.CoChannel()->SensitivityDay(), EInputSensitivity_Type::isKORVEXAL);
        EXPECT_EQ(detector.CoChannel()->IcAlgorithmNight(), EInputAlgorithm_Type::atDEFAULT);
        EXPECT_EQ(detector.CoChannel()->SensitivityNight(), EInputSensitivity_Type::isLOW);
    }
}

TEST_F(OptionGroups, HeatDisabledTakesDisabledAndEnhancedFromTheSmokeListOfThatPeriodUntilItChangesBack)
{
    Add(1, dt326KM);
    TFrameLoopDevice& editor = Edit({1});
    TOptionGroupsForm& form = Form(editor);
    ASSERT_TRUE(Values(form.cmbHeatDayAlg).contains(kDisabled));
    const QList<int> smokeDay = Values(form.cmbSmkDayAlg);
    const QList<int> smokeNight = Values(form.cmbSmkNightAlg);
    // The heat day value is kept so it can be chosen back later.
    const int heatBefore = form.cmbHeatDayAlg->currentData().toInt();

    // Disabling heat by day takes both Disabled and Enhanced out of the smoke day list; the smoke
    // night list must stay exactly as it was.
    Choose(form.cmbHeatDayAlg, kDisabled);
    EXPECT_FALSE(Values(form.cmbSmkDayAlg).contains(kDisabled));
    EXPECT_FALSE(Values(form.cmbSmkDayAlg).contains(kEnhanced));
    EXPECT_EQ(Values(form.cmbSmkNightAlg), smokeNight);

    // Choosing the old heat value back restores the smoke day list entry for entry. The heat
    // channel already holds the value without any FormToData.
    Choose(form.cmbHeatDayAlg, heatBefore);
    EXPECT_EQ(Values(form.cmbSmkDayAlg), smokeDay);
    EXPECT_EQ(Detector(1).HeatChannel()->IcAlgorithmDay(), static_cast<EInputAlgorithm_Type>(heatBefore));
}

TEST_F(OptionGroups, SmokeDisabledTakesDisabledFromTheHeatListAndDisablesItsSensitivity)
{
    Add(1, dt326KM);
    TFrameLoopDevice& editor = Edit({1});
    TOptionGroupsForm& form = Form(editor);
    // Precondition: the smoke night list offers Disabled and its sensitivity list starts enabled.
    ASSERT_TRUE(Values(form.cmbSmkNightAlg).contains(kDisabled));
    EXPECT_TRUE(form.cmbSmkSensNight->isEnabled());
    // Disabling smoke by night removes Disabled only from the heat night list. It greys the smoke
    // night sensitivity, while the day sensitivity stays usable.
    Choose(form.cmbSmkNightAlg, kDisabled);
    EXPECT_FALSE(Values(form.cmbHeatNightAlg).contains(kDisabled));
    EXPECT_TRUE(Values(form.cmbHeatDayAlg).contains(kDisabled));
    EXPECT_FALSE(form.cmbSmkSensNight->isEnabled());
    EXPECT_TRUE(form.cmbSmkSensDay->isEnabled());
    // AlgorithmChanged accepts only algorithm lists; a sensitivity list or null makes it throw
    // QvException.
    EXPECT_THROW(Groups(editor).AlgorithmChanged(form.cmbSmkSensDay), QvException);
    EXPECT_THROW(Groups(editor).AlgorithmChanged(nullptr), QvException);
}

TEST_F(OptionGroups, ADifferingDriftCompensationStaysGreyAndEachDeviceKeepsItsOwn)
{
    Add(1, dt326KM).SetName(u"A"_s);
    Add(2, dt326KM);
    Add(3, dt326KM);
    // Devices 1 and 3 get drift compensation and device 2 does not, so the three disagree.
    Detector(1).SmokeChannel()->SetDriftCompensation(true);
    Detector(3).SmokeChannel()->SetDriftCompensation(true);
    TFrameLoopDevice& editor = Edit({1, 2, 3});
    // A disagreement shows as the partial state of the tri-state box.
    EXPECT_EQ(Form(editor).chkDriftCompensation->checkState(), Qt::PartiallyChecked);
    // Saving with the box left partial keeps each device's own value rather than writing one value
    // to all three.
    page->FormToData();
    EXPECT_TRUE(Detector(1).SmokeChannel()->DriftCompensation());
    EXPECT_FALSE(Detector(2).SmokeChannel()->DriftCompensation());
    EXPECT_TRUE(Detector(3).SmokeChannel()->DriftCompensation());
}

TEST_F(OptionGroups, UseZoneSettingsClearsAndLocksWarningAndDelayToAlarm)
{
    TQVDetectorDevice& detector = dynamic_cast<TQVDetectorDevice&>(Add(1, dt326KM));
    // Own settings with warning on, so the warning box starts enabled and checked.
    detector.Processing().UseZoneSettings = false;
    detector.Processing().EventDriven().Warning = true;
    TFrameLoopDevice& editor = Edit({1});
    TOptionGroupsForm& form = Form(editor);
    EXPECT_TRUE(form.chkWarning->isEnabled());
    // Turning zone settings on clears warning and locks both warning and prealarm; saving stores
    // zone settings on and warning off.
    form.chkUseZoneSettings->click();
    EXPECT_FALSE(form.chkWarning->isChecked());
    EXPECT_FALSE(form.chkWarning->isEnabled());
    EXPECT_FALSE(form.chkPrealarm->isEnabled());
    page->FormToData();
    EXPECT_TRUE(detector.Processing().UseZoneSettings);
    EXPECT_FALSE(detector.Processing().EventDriven().Warning);
}

TEST_F(OptionGroups, TheBaseTabShowsForARelayOrSounderBase)
{
    TQVLoopDevice& detector = Add(1, dt326KM);
    // Precondition: the model offers a relay base, and it starts on the normal base, for which the
    // base tab is hidden.
    ASSERT_TRUE(detector.AvailableBases().contains(ELoopDeviceBase_Type::btRELAY));
    detector.SetBaseType(ELoopDeviceBase_Type::btNORMAL);
    TFrameLoopDevice& editor = Edit({1});
    TOptionGroupsForm& form = Form(editor);
    EXPECT_FALSE(editor.pcDevProg->isTabVisible(TFrameLoopDevice::kBasePage));
    // Choosing the relay base shows the base tab and loads a picture into pbxBase; choosing normal
    // again hides the tab.
    Choose(form.cmbBase, static_cast<int>(ELoopDeviceBase_Type::btRELAY));
    EXPECT_TRUE(editor.pcDevProg->isTabVisible(TFrameLoopDevice::kBasePage));
    EXPECT_FALSE(form.pbxBase->pixmap().isNull());
    Choose(form.cmbBase, static_cast<int>(ELoopDeviceBase_Type::btNORMAL));
    EXPECT_FALSE(editor.pcDevProg->isTabVisible(TFrameLoopDevice::kBasePage));
}

TEST_F(OptionGroups, AsGeneralOptionsCheckedDisablesTheSounderGroupAndNacFireLocksIt)
{
    TQVLoopDevice& sounder = Add(1, dtVRNO3nn);
    // With panel settings in use, the sounder rows and the tone header start disabled.
    sounder.SetUsePanelSettings(true);
    TFrameLoopDevice& editor = Edit({1});
    TOptionGroupsForm& form = Form(editor);
    ASSERT_TRUE(Shown(form.chkUsePanelSettings));
    ASSERT_FALSE(form.gbSounder->isHidden());
    EXPECT_TRUE(form.chkUsePanelSettings->isChecked());
    EXPECT_FALSE(form.pnlSounderBeaconEvents->isEnabled());
    EXPECT_FALSE(form.lblTone->isEnabled());
    int redisplays = 0;
    // The redisplay hook is swapped for a counter, so the test can see that the toggle redisplays
    // the rows.
    Groups(editor).hooks.redisplaySounderRows = [&redisplays] { ++redisplays; };
    // The click writes the device at once and enables the rows panel.
    form.chkUsePanelSettings->click();
    EXPECT_FALSE(sounder.UsePanelSettings());
    EXPECT_TRUE(form.pnlSounderBeaconEvents->isEnabled());
    EXPECT_GT(redisplays, 0);

    // Setting NAC fire writes the device at once and locks the as-general-options box as well as
    // the editor's own enabled box.
    form.chkSetAsNacFire->click();
    EXPECT_TRUE(sounder.SetAsNacFire());
    EXPECT_FALSE(form.chkUsePanelSettings->isEnabled());
    EXPECT_FALSE(editor.chkEnabled->isEnabled());
}

TEST_F(OptionGroups, TheSounderGroupHoldsTheAlarmRowWhichFollowsAsGeneralOptionsAndSavesTheTone)
{
    auto& sounder = dynamic_cast<TQVOutModDevice&>(Add(1, dtVRNO3nn));
    sounder.SetUsePanelSettings(true);
    TFrameLoopDevice& editor = Edit({1});
    TOptionGroupsForm& form = Form(editor);
    // The rows are TFrameSounderEvent children of the panel; the first one is the alarm row.
    const QList<TFrameSounderEvent*> rows = form.pnlSounderBeaconEvents->findChildren<TFrameSounderEvent*>();
    ASSERT_FALSE(rows.isEmpty());
    TFrameSounderEvent& alarm = *rows.first();
    EXPECT_EQ(alarm.objectName(), u"dynamicSndAlarm"_s);
    EXPECT_FALSE(alarm.cbbSounderTone->isEnabled());

    form.chkUsePanelSettings->click();
    ASSERT_TRUE(alarm.cbbSounderTone->isEnabled());
    // Index 2 is taken when the current index is 1, and index 1 otherwise, so the tone always
    // differs from the starting one.
    const int other = alarm.cbbSounderTone->currentIndex() == 1 ? 2 : 1;
    alarm.cbbSounderTone->setCurrentIndex(other);
    // The tone is read from the item data, which is what the device's alarm tone must hold after
    // saving.
    const int tone = alarm.cbbSounderTone->currentData().toInt();
    page->FormToData();
    EXPECT_EQ(static_cast<int>(sounder.SndAlarm.Tone), tone);
}

TEST_F(OptionGroups, ADoorModuleInputFunctionOtherThanNormalClearsWarningAndZoneSettingsOfItsFirstInput)
{
    auto& door = dynamic_cast<TQVIOVKH322&>(Add(1, dtVKH322));
    door.SetInputFunctionMode(EInputFunctionMode_Type::ifmNORMAL);
    TFrameLoopDevice& editor = Edit({1});
    // The first input tab is made current before its channel frame is used.
    editor.pcDevProg->setCurrentIndex(TFrameLoopDevice::kFirstInPage);
    TFrameCanaleIngresso* in1 = editor.inputChannel[0];
    ASSERT_NE(in1, nullptr);
    // The first input gets its own settings with warning on, so the clearing below can be seen.
    in1->chkUseZoneSettings->setChecked(false);
    in1->chkWarning->setChecked(true);

    // Door activation clears warning and zone settings on the first input and locks the
    // zone-settings box.
    Choose(Form(editor).cmbInputFunction, static_cast<int>(EInputFunctionMode_Type::ifmDOOR_ACTIVATION));
    EXPECT_FALSE(in1->chkWarning->isChecked());
    EXPECT_FALSE(in1->chkUseZoneSettings->isChecked());
    EXPECT_FALSE(in1->chkUseZoneSettings->isEnabled());
}

TEST_F(OptionGroups, ASecondKeySafeAsksNamingTheHolderAndYesMovesTheRole)
{
    // Address 1 holds the key-safe role, and its name is quoted in the confirmation.
    Add(1, dtROF322).SetName(u"Front door"_s);
    Add(2, dtROF322);
    Loop().GetDevice(0)->SetDoriIf(true);
    // Its own input settings, which a refused role must leave.
    TProcessing& processing = *Loop().GetDevice(1)->GetInputChannel(0)->Processing();
    processing.UseZoneSettings = false;
    // The first round answers No and the second Yes; the dialog fixture records each message and
    // replies with the queued answer.
    for (const MsgDlgBtn answer : {MsgDlgBtn::No, MsgDlgBtn::Yes}) {
        dialogs.shown.clear();
        dialogs.answers = {answer};
        TFrameLoopDevice& editor = Edit({2});
        TOptionGroupsForm& form = Form(editor);
        ASSERT_TRUE(Shown(form.chkActUnitKeySafe));
        EXPECT_EQ(form.chkActUnitKeySafe->text(), u"Key Safe"_s);
        // The model has a second input, and its tab must stay visible around the key-safe change.
        const bool secondInput = editor.Manager()->Tabs().inChanPres[1];
        EXPECT_TRUE(secondInput);
        EXPECT_TRUE(editor.pcDevProg->isTabVisible(TFrameLoopDevice::kFirstInPage + 1));
        form.chkActUnitKeySafe->click();
        ASSERT_EQ(dialogs.Messages().size(), 1);
        EXPECT_EQ(dialogs.shown.first().caption, u"Confirmation"_s);
        // The message names the current holder by model, address and name, and warns that it will
        // be deselected.
        EXPECT_EQ(dialogs.Messages().first(),
                  u"Another loop device has already been set for this purpose\r\n"_s + TQVLoopDevice::GetDeviceTypeString(dtROF322)
                      + u" Address: 1 - Front door\r\nSelecting this device will automatically deselect the previous one.\r\n\r\n"
                        u"Are you sure you want to continue?"_s);
        // Yes moves the role from address 1 to address 2 and leaves the box checked; No leaves
        // both devices as they were and the box unchecked.
        const bool moved = answer == MsgDlgBtn::Yes;
        EXPECT_EQ(form.chkActUnitKeySafe->isChecked(), moved);
        EXPECT_EQ(Loop().GetDevice(1)->DoriIf(), moved);
        EXPECT_EQ(Loop().GetDevice(0)->DoriIf(), !moved);
        EXPECT_FALSE(processing.UseZoneSettings);
        // The key safe keeps its inputs; In4 and Out2-Out4 would hide, which this model lacks.
        EXPECT_TRUE(editor.pcDevProg->isTabVisible(TFrameLoopDevice::kFirstInPage + 1));
        // The selection is cleared so the next round builds a fresh editor through Edit.
        page->ClearSelection();
    }
}

TEST_F(OptionGroups, APastedKeySafeGivesUpItsRoleWhenThePanelHasOne)
{
    Add(1, dtROF322);
    Loop().GetDevice(0)->SetDoriIf(true);
    Open();
    Select({1});
    // The copy of address 1 is pasted into the next free slot, slot 1, while the original still
    // holds the key-safe role.
    page->tbtn3Copy->trigger();
    page->tbtn4Paste->trigger();
    ASSERT_NE(Loop().GetDevice(1), nullptr);
    // The original keeps the role and the copy drops it, so the panel still names slot 0 as its
    // key safe.
    EXPECT_TRUE(Loop().GetDevice(0)->DoriIf());
    EXPECT_FALSE(Loop().GetDevice(1)->DoriIf());
    EXPECT_EQ(panel.GetDoriKeySafeDevice(), Loop().GetDevice(0));
    // Without a holder left, a pasted copy keeps the role.
    Loop().RemoveDevice(0);
    page->tbtn4Paste->trigger();
    ASSERT_NE(Loop().GetDevice(0), nullptr);
    EXPECT_TRUE(Loop().GetDevice(0)->DoriIf());
}

TEST_F(OptionGroups, ThresholdTextsFollowTheConnectionAndTheSet)
{
    using Rows = QList<QStringList>;
    // Conventional connections give four fixed voltage rows laid out as lower bound, sign, level,
    // sign, upper bound. The first row has no lower bound and the last no upper bound.
    EXPECT_EQ(NxbThresholdTexts(EInputConnection_Type::icctCONVENTIONAL, 0, panel),
              (Rows{{u""_s, u""_s, u"Short Circuit"_s, u"≤"_s, u"4.59 V"_s},
                    {u"4.59 V"_s, u"<"_s, u"Normal Level"_s, u"≤"_s, u"17.46 V"_s},
                    {u"17.46 V"_s, u"<"_s, u"Alarm Level"_s, u"≤"_s, u"20.11 V"_s},
                    {u"20.11 V"_s, u"<"_s, u"Open Circuit"_s, u""_s, u""_s}}));
    ASSERT_GE(panel.Num_NxbThresholdSets(), 1);
    TQVThresholdSet& set = *panel.GetNxbThreshold(0);
    // The set's values are shown divided by ten as currents: 15 gives 1.50 mA, 60 gives 6.00, 125
    // gives 12.50 and 200 gives 20.00. The outer bounds 0.00 and 25.50 are fixed.
    set.Thresholds[0] = 15;
    set.Thresholds[1] = 60;
    set.Thresholds[2] = 125;
    set.Thresholds[3] = 200;
    // A gas sink connection gives five rows starting from open circuit, with warning and alarm
    // levels between the set's thresholds.
    EXPECT_EQ(NxbThresholdTexts(EInputConnection_Type::icctGAS_SNK, 0, panel),
              (Rows{{u"0.00 mA"_s, u"<"_s, u"Open Circuit"_s, u"≤"_s, u"1.50 mA"_s},
                    {u"1.50 mA"_s, u"<"_s, u"Normal Level"_s, u"≤"_s, u"6.00 mA"_s},
                    {u"6.00 mA"_s, u"<"_s, u"Warning Level"_s, u"≤"_s, u"12.50 mA"_s},
                    {u"12.50 mA"_s, u"<"_s, u"Alarm Level"_s, u"≤"_s, u"20.00 mA"_s},
                    {u"20.00 mA"_s, u"<"_s, u"Short Circuit"_s, u"≤"_s, u"25.50 mA"_s}}));
    // A set index equal to the set count names no set, so every bound taken from the set shows as
    // dashes in mA.
    const Rows missing = NxbThresholdTexts(EInputConnection_Type::icctGAS_SRC, panel.Num_NxbThresholdSets(), panel);
    ASSERT_EQ(missing.size(), 5);
    EXPECT_EQ(missing[1][0], u"--- mA"_s);
    EXPECT_EQ(missing[4][0], u"--- mA"_s);
    EXPECT_EQ(missing[0][4], u"--- mA"_s);
    // A BNO connection has no threshold table at all.
    EXPECT_TRUE(NxbThresholdTexts(EInputConnection_Type::icctBNO, 0, panel).isEmpty());
}

TEST_F(OptionGroups, AGasModuleShowsTheSetAndFiveRowsAndConventionalShowsVerificationAndVolts)
{
    auto& module = dynamic_cast<TQVIONXB322&>(Add(1, dtNXB322));
    // A gas source shows the set list, hides alarm verification and fills five rows in mA.
    module.SetConfiguration(EInputConnection_Type::icctGAS_SRC);
    TFrameLoopDevice& editor = Edit({1});
    TOptionGroupsForm& form = Form(editor);
    EXPECT_TRUE(Shown(form.cmbThresholdsSet));
    EXPECT_TRUE(form.gbNXBAlarmVerification->isHidden());
    EXPECT_EQ(form.gridThresholds->rowCount(), 5);
    EXPECT_TRUE(form.gridThresholds->item(1, 0)->text().endsWith(u" mA"_s));

    // Switching to conventional writes the module at once; it hides the set list and shows alarm
    // verification, with four rows in volts.
    Choose(form.cmbConnectedDeviceType, static_cast<int>(EInputConnection_Type::icctCONVENTIONAL));
    EXPECT_EQ(module.Configuration(), EInputConnection_Type::icctCONVENTIONAL);
    EXPECT_FALSE(Shown(form.cmbThresholdsSet));
    EXPECT_FALSE(form.gbNXBAlarmVerification->isHidden());
    EXPECT_TRUE(Shown(form.chkAlarmVerification));
    EXPECT_EQ(form.gridThresholds->rowCount(), 4);
    EXPECT_EQ(form.gridThresholds->item(1, 4)->text(), u"17.46 V"_s);
    // The reset period is never enabled while verification is unchecked.
    EXPECT_FALSE(form.cmbResetPeriod->isEnabled() && !form.chkAlarmVerification->isChecked());
    // Clicking only when unchecked ensures the click turns verification on, which enables the
    // reset period.
    if (!form.chkAlarmVerification->isChecked())
        form.chkAlarmVerification->click();
    EXPECT_TRUE(form.cmbResetPeriod->isEnabled());
}

TEST_F(OptionGroups, AnUnknownThresholdSetShowsDashesInEveryCurrentCell)
{
    auto& module = dynamic_cast<TQVIONXB322&>(Add(1, dtNXB322));
    module.SetConfiguration(EInputConnection_Type::icctGAS_SNK);
    // An index one past the last set names no set.
    module.ThresholdsSetIdx = panel.Num_NxbThresholdSets();
    TFrameLoopDevice& editor = Edit({1});
    const QTableWidget& grid = *Form(editor).gridThresholds;
    ASSERT_EQ(grid.rowCount(), 5);
    // Rows 0 to 3 take their upper bound from the set, so each shows dashes; the last row's upper
    // bound is fixed and is not checked.
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(grid.item(row, 4)->text(), u"--- mA"_s) << row;
    page->FormToData();
    // Saving keeps the unknown index exactly as it was instead of mapping it to a real set.
    EXPECT_EQ(module.ThresholdsSetIdx, panel.Num_NxbThresholdSets());
}

TEST_F(OptionGroups, WhileRealTimeRunsTheEditorIsReadOnly)
{
    Add(1, dtJEV372);
    Open();
    Select({1});
    bool realTime = true;
    // The editor is built apart from the page so that its real-time hook can report a running
    // session. It is then linked, given its visibility and filled from the data, in that order.
    auto editor = std::make_unique<TFrameLoopDevice>();
    editor->realTimeRuns = [&realTime] { return realTime; };
    editor->LinkLoopDevice(Loop().GetDevice(0));
    editor->ComputeVisibility();
    editor->DataToForm();
    EXPECT_FALSE(editor->gbGeneral->isEnabled());
    // Each visible tab page must be disabled, not only the general group.
    for (int tab = 0; tab < editor->pcDevProg->count(); ++tab) {
        if (editor->pcDevProg->isTabVisible(tab)) {
            EXPECT_FALSE(editor->tabPages[static_cast<std::size_t>(tab)]->isEnabled()) << tab;
        }
    }
    EXPECT_FALSE(Form(*editor).chkBlinkingLed->isEnabled());
}

TEST_F(OptionGroups, ViewingDevicesOfEveryFamilyAndClosingThePageSavesTheInstallationByteIdentical)
{
    // The editor's deliberate normalisations, applied to the devices beforehand so the saved
    // installation can be compared byte for byte: the Korvexalon write (smoke sensitivity
    // Korvexalon, carbon-monoxide algorithm Default and its sensitivity by the smoke
    // algorithm), door supervision times within 15-250 s, labels shown without trailing blanks
    // (written back only when edited).
    // Two devices of each model with the same random settings, so that a selection of the pair
    // shows decided controls that are written back.
    std::mt19937 seeds(26);
    std::mt19937 generator;
    // pick returns a value from 0 to count - 1, and coin is a fair choice built on it.
    const auto pick = [&generator](int count) { return std::uniform_int_distribution<int>(0, count - 1)(generator); };
    const auto coin = [&pick] { return pick(2) == 0; };
    QList<ELoopDevice_Type> types;
    for (const ELoopDevice_Type type : Loop().AvailableDeviceTypes().values())
        types << type;
    int address = 0;
    for (const ELoopDevice_Type type : types) {
        const std::mt19937::result_type seed = seeds();
        for (int copy = 0; copy < 2; ++copy) {
            generator.seed(seed);
            TQVLoopDevice& device = Add(++address, type);
            // The two trailing blanks check that labels are shown trimmed but are not written back
            // unless edited.
            device.SetName(u"Room %1  "_s.arg(address));
            device.SetLedBlinking(coin());
            // Zones 0 to 7 are drawn.
            device.SetDevZone(static_cast<std::uint16_t>(pick(8)));
            device.SetExtPwr(coin());
            if (!device.AvailableSubtypes().empty())
                device.SetSubtype(device.AvailableSubtypes().values()[static_cast<std::size_t>(pick(device.AvailableSubtypes().size()))]);
            if (!device.AvailableBases().empty())
                device.SetBaseType(device.AvailableBases().values()[static_cast<std::size_t>(pick(device.AvailableBases().size()))]);
            if (auto* detector = dynamic_cast<TQVDetectorDevice*>(&device)) {
                detector->Processing().UseZoneSettings = coin();
                detector->Processing().EventDriven().Warning = coin();
                detector->Processing().EventDriven().Prealarm = coin();
                for (TQVInputChannel* channel : {static_cast<TQVInputChannel*>(detector->SmokeChannel()),
                                                 static_cast<TQVInputChannel*>(detector->HeatChannel()),
                                                 static_cast<TQVInputChannel*>(detector->CoChannel())}) {
                    if (channel == nullptr)
                        continue;
                    channel->SetDriftCompensation(coin());
                    const std::vector<EInputSensitivity_Type> sensitivities = channel->AvailableSensitivities().values();
                    if (!sensitivities.empty()) {
                        channel->SetSensitivityDay(sensitivities[static_cast<std::size_t>(pick(static_cast<int>(sensitivities.size())))]);
                        channel->SetSensitivityNight(sensitivities[static_cast<std::size_t>(pick(static_cast<int>(sensitivities.size())))]);
                    }
                    const std::vector<EInputAlgorithm_Type> algorithms = channel->AvailableAlgorithms().values();
                    if (!algorithms.empty()) {
                        channel->SetIcAlgorithmDay(algorithms[static_cast<std::size_t>(pick(static_cast<int>(algorithms.size())))]);
                        channel->SetIcAlgorithmNight(algorithms[static_cast<std::size_t>(pick(static_cast<int>(algorithms.size())))]);
                    }
                }
                // Korvexalon models get the Korvexalon write in advance for each period from their
                // smoke algorithm, so the editor's own write changes nothing.
                if (type == dt326KW || type == dt372KW) {
                    for (const bool day : {true, false}) {
                        const TQVSmokeInputChannel& smoke = *detector->SmokeChannel();
                        WriteKorvexalon(*detector, day ? smoke.IcAlgorithmDay() : smoke.IcAlgorithmNight(), day);
                    }
                }
            }
            if (auto* door = dynamic_cast<TQVIOVKH322*>(&device)) {
                const std::vector<EInputFunctionMode_Type> modes = door->AvailableInputFunctionModes().values();
                door->SetInputFunctionMode(modes[static_cast<std::size_t>(pick(static_cast<int>(modes.size())))]);
                door->LoopSupervisionActive = coin();
                door->EventDoorSupervision = coin() ? etFAULT : etWARNING;
                // 15 plus 0 to 235 keeps every drawn time within 15 to 250 s, so the editor's
                // clamping cannot alter it.
                door->DoorSupervisionTime_s = static_cast<std::uint8_t>(15 + pick(236));
            }
            if (auto* module = dynamic_cast<TQVIONXB322*>(&device)) {
                const std::vector<EInputConnection_Type> configurations = module->AvailableConfigurations().values();
                module->SetConfiguration(configurations[static_cast<std::size_t>(pick(static_cast<int>(configurations.size())))]);
                // The index runs from 0 to the set count, so an index naming no set is among the
                // draws.
                module->ThresholdsSetIdx = static_cast<std::uint8_t>(pick(panel.Num_NxbThresholdSets() + 1));
                // Reset periods drawn are 0, 5, 10 or 15 s, and the mask below is 0 to 3.
                module->ResetPeriod_s = static_cast<std::uint8_t>(5 * pick(4));
                module->AlarmVerificationActive = coin();
                module->InhibitChannelsMask = static_cast<std::uint8_t>(pick(4));
            }
            if (auto* out = dynamic_cast<TQVOutModDevice*>(&device)) {
                out->SetBeaconBlinks(coin());
                out->SetUsePanelSettings(coin());
            }
        }
    }
    // One key safe and one activation unit in the panel.
    for (TLoopDevice* device : Loop().OccupiedSlots()) {
        auto* loopDevice = static_cast<TQVLoopDevice*>(device);
        // The panel getters are read again for each device, so only the first dtROF322 becomes the
        // key safe and only the first PAX322 or JAX372 the activation unit.
        const bool keySafe = loopDevice->DeviceType() == dtROF322 && panel.GetDoriKeySafeDevice() == nullptr;
        const bool unit = (loopDevice->DeviceType() == dtPAX322 || loopDevice->DeviceType() == dtJAX372)
                          && panel.GetDoriActivationUnitDevice() == nullptr;
        if (keySafe || unit)
            loopDevice->SetDoriIf(true);
    }
    // The saved form of the installation before any viewing, compared after every round.
    const QString before = InstallationXml(*installation);
    // Every model's pair, then mixed selections.
    std::mt19937 picks(27);
    // One round per model for its pair, then 20 rounds of 1 to 3 random addresses, where an
    // address may repeat.
    for (int round = 0; round < static_cast<int>(types.size()) + 20; ++round) {
        // Each round gets a fresh page; the fixture's page is swapped out and put back at the end
        // of the round.
        auto shown = std::make_unique<TFrameLoopPage>(nullptr, 1);
        std::swap(page, shown);
        Open();
        QList<int> picked;
        if (round < types.size()) {
            // Devices were added two per model in order, so round r selects addresses 1 + 2r and 2
            // + 2r; round 0 selects 1 and 2.
            picked = {1 + 2 * round, 2 + 2 * round};
        } else {
            const int count = std::uniform_int_distribution<int>(1, 3)(picks);
            for (int i = 0; i < count; ++i)
                picked << std::uniform_int_distribution<int>(1, address)(picks);
        }
        Select(picked);
        auto* editor = static_cast<TFrameLoopDevice*>(page->EditorHost().Editor());
        ASSERT_NE(editor, nullptr);
        // Every visible tab is made current once, so each page of the editor is shown before
        // saving.
        for (int tab = 0; tab < editor->pcDevProg->count(); ++tab) {
            if (editor->pcDevProg->isTabVisible(tab))
                editor->pcDevProg->setCurrentIndex(tab);
        }
        // The form is written back, and then the page is hidden, unlinked from the model and
        // destroyed before the comparison.
        page->FormToData();
        page->hide();
        page->UnlinkModel();
        page.reset();
        std::swap(page, shown);
        // Widgets queued with deleteLater are destroyed before the next round builds a new page.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QStringList addresses;
        for (const int a : picked)
            addresses << QString::number(a);
        // Comparing as std::string lets a failure print both texts, with the round and its
        // addresses.
        EXPECT_EQ(InstallationXml(*installation).toStdString(), before.toStdString())
            << "round " << round << ", addresses " << addresses.join(u',').toStdString();
    }
}


TEST_F(OptionGroups, ExternalPowerComparesAndWritesOnlyDevicesWithTheirOwnSupply)
{
    for (int address : {1, 2, 3}) {
        TQVLoopDevice& module = Add(address, dtJEV372);
        // Addresses 1 and 3 have their own supply and 2 has none; only address 1 starts with
        // external power on.
        module.SetHasOwnPwrSupply(address != 2);
        module.SetExtPwr(address == 1);
    }
    TFrameLoopDevice& editor = Edit({1, 2});
    // Only devices with their own supply are compared, so the pair 1 and 2 shows address 1's
    // value, checked.
    EXPECT_EQ(Form(editor).chkExtPowre->checkState(), Qt::Checked);
    page->FormToData();
    EXPECT_FALSE(Loop().GetDevice(1)->ExtPwr());  // no own supply: not written

    page->ClearSelection();
    TFrameLoopDevice& three = Edit({1, 2, 3});
    // Addresses 1 and 3 both have their own supply and disagree, so the box shows partial.
    EXPECT_EQ(Form(three).chkExtPowre->checkState(), Qt::PartiallyChecked);
}

TEST_F(OptionGroups, EverySounderRowFitsItsGroupWithAVisibleVolumeHandleAlsoForMixedVolumeTables)
{
    // One sounder, one sounder/beacon, and two sounders with no volume level in common.
    const QList<ELoopDevice_Type> selections[] = {{dtVRGE3nn}, {dtVRNO3nn}, {dtVRGE3nn, dtVRNO5k}};
    for (const QList<ELoopDevice_Type>& types : selections) {
        for (TLoopDevice* device : Loop().OccupiedSlots())
            Loop().RemoveDevice(static_cast<quint16>(device->addressOnLoop() - 1));
        QList<int> addresses;
        QString what;
        for (const ELoopDevice_Type type : types) {
            // Addresses are numbered from 1 in the order the models are listed.
            addresses << static_cast<int>(addresses.size()) + 1;
            Add(addresses.last(), type);
            what += TQVLoopDevice::GetDeviceTypeString(type) + u' ';
        }
        TOptionGroupsForm& form = Form(Edit(addresses));
        // Pending events are processed so the layouts settle before any geometry is read.
        QCoreApplication::processEvents();
        const QList<TFrameSounderEvent*> rows = form.pnlSounderBeaconEvents->findChildren<TFrameSounderEvent*>();
        ASSERT_FALSE(rows.isEmpty()) << what.toStdString();
        // Every visible control of every row, mapped into the group's coordinates, must lie inside
        // the group's contents rectangle.
        const QRect group = form.gbSounder->contentsRect();
        for (TFrameSounderEvent* row : rows) {
            const std::string where = (what + row->objectName()).toStdString();
            for (const QWidget* control : row->findChildren<QWidget*>()) {
                if (!control->isVisible())
                    continue;
                const QRect inGroup(control->mapTo(form.gbSounder, QPoint()), control->size());
                EXPECT_TRUE(group.contains(inGroup)) << where << " " << control->objectName().toStdString();
            }
            // The volume picture keeps its cell while hidden: the slider never runs into it.
            const TVolumeTrackBar* volume = row->trckbrSounderVolume;
            // The slider's right edge may not pass the volume picture's left edge, even when the
            // picture is hidden.
            EXPECT_LE(volume->mapTo(row, QPoint(volume->width(), 0)).x(), row->pbxVolume->mapTo(row, QPoint()).x()) << where;
            // The slider handle must have a size and lie wholly inside the slider.
            const QRect handle = volume->HandleRect();
            EXPECT_FALSE(handle.isEmpty()) << where;
            EXPECT_TRUE(volume->rect().contains(handle)) << where;
            // A label taller than its height for its width would cut the event's name off.
            EXPECT_LE(row->lblSounderEvent->heightForWidth(row->lblSounderEvent->width()), row->lblSounderEvent->height())
                << where << ": the event's name shows whole";
        }
    }
}
