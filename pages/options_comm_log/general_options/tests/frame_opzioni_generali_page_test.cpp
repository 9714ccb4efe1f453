// The general options page with real widgets offscreen: what it shows for three panels, the
// delay limits within the EN54 budget, an active language out of range, the production-test
// mode's power supply, opening then closing the page leaving the panel as it was, and names
// holding control characters shown as blanks.
#include "app/sounder_event/frame_sounder_event.h"
#include "app/sounder_event/volume_track_bar.h"
#include "app/widgets/tspin_edit.h"
#include "common/generic_model/alarm_delay.h"
#include "pages/options_comm_log/general_options/frame_opzioni_generali_page.h"
#include "pages/options_comm_log/general_options/frame_panel_users.h"
#include "pages/options_comm_log/general_options/frame_threshold_sets.h"
#include "pages/options_comm_log/general_options/general_options_rules.h"
#include "pages/options_comm_log/general_options/panel_wide_sounder_rows.h"
#include "pages/options_comm_log/tests/linked_page_fixture.h"
#include "panel_model/communicators/qv733_ip.h"
#include "panel_model/communicators/qv733_pstn.h"
#include "panel_model/options/qv_threshold_set.h"
#include "panel_model/panel/qv_panel.h"
#include "panel_model/panel/qv_zone.h"
#include "test_support/app/installation_view_fixture.h"
#include "test_support/panel_model/xml_text_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <random>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Each test gets offline panels, scripted dialog answers and a second-family panel. Open builds a
// fresh host and page for whichever panel is given, so a test may open several panels in turn.
class GeneralOptionsPage : public ::testing::Test
{
protected:
    void Open(TQVPanel& shown)
    {
        host = std::make_unique<TestPageHost>(shown);
        page = std::make_unique<TFrameOpzioniGeneraliPage>();
        // Beeps are counted instead of played, so the tests can check them.
        page->Beep = [this] { ++beeps; };
        OpenPage(*page, *host, shown);
        // Zeroed after OpenPage, so only beeps caused by the test's own actions count, not any
        // produced while the form was filled.
        beeps = 0;
    }

    OfflinePanels panels;
    ScriptedDialogs dialogs;
    std::unique_ptr<TQVPanel> panel = NewSecondFamilyPanel();
    std::unique_ptr<TestPageHost> host;
    // Members are destroyed in reverse order, so the page and the host go before the panel they
    // show, and the panel before the offline services and dialogs.
    std::unique_ptr<TFrameOpzioniGeneraliPage> page;
    int beeps = 0;
};

void SetMainVersion(TQVPanel& panel, const char* version)
{
    // Requires the panel to have a main controller firmware, because the pointer is used without a
    // check.
    panel.GetQVFirmware(EMcuId_Type::mfMAIN_CTRL)->SetVersion(TVersionNumber(QString::fromLatin1(version)));
}

struct VisibilityCase {
    const char* name;
    std::function<std::unique_ptr<TQVPanel>()> make;
    QStringList shown;
};

// Checks that the rules table and the opened page agree. The list of shown names is compared for
// each panel, and for four elements the widget's actual visibility is compared against that list.
TEST_F(GeneralOptionsPage, ElementsShownFollowFamilyVariantAndFirmware)
{
    const VisibilityCase cases[] = {
        {"second family, variant 1 at 1.14",
         [] {
             auto p = NewSecondFamilyPanel(Epanel_Variant::pvQV736E);
             SetMainVersion(*p, "1.14.0");
             return p;
         },
         {u"tabGeneralOutputs"_s, u"cmbWiresLoop2"_s, u"cmbWiresLoop3"_s, u"clbRepeaters"_s, u"clbMfis"_s, u"gbReactivation"_s, u"chkDisableScreenSaver"_s,
          u"chkSilenceDuration"_s, u"seMonostableOutputsTime"_s, u"gbNxbThresholds"_s, u"cmbBatteryType"_s,
          u"seTimedWarningDuration"_s, u"gbNotes"_s}},
        {"second family, variant 3", [] { return NewSecondFamilyPanel(Epanel_Variant::pvQV736NE); },
         {u"cmbWiresLoop2"_s, u"cmbWiresLoop3"_s, u"clbRepeaters"_s, u"clbMfis"_s, u"gbReactivation"_s, u"gbReminders"_s, u"gbNxbThresholds"_s, u"cmbBatteryType"_s}},
        {"first family", [] { return NewFirstFamilyPanel(); },          {u"cmbWiresLoop2"_s, u"clbRepeaters"_s, u"clbSlaves"_s, u"clbMfis"_s, u"chkDisableConvZone"_s}},
    };
    for (const VisibilityCase& c : cases) {
        std::unique_ptr<TQVPanel> shownPanel = c.make();
        EXPECT_EQ(OptionsElementsShown(*shownPanel), c.shown) << c.name;
        Open(*shownPanel);
        EXPECT_EQ(page->pcTabPages->isTabVisible(TFrameOpzioniGeneraliPage::tabGeneralOutputs),
                  c.shown.contains(u"tabGeneralOutputs"_s))
            << c.name;
        EXPECT_EQ(!page->gbReminders->isHidden(), c.shown.contains(u"gbReminders"_s)) << c.name;
        EXPECT_EQ(!page->cmbBatteryType->isHidden(), c.shown.contains(u"cmbBatteryType"_s)) << c.name;
        // The network commands box follows the slaves rule.
        EXPECT_EQ(!page->chkNetworkCommands->isHidden(), c.shown.contains(u"clbSlaves"_s)) << c.name;
        // The page and host are reset before shownPanel goes out of scope at the end of the
        // iteration, so the page never outlives the panel it shows.
        page.reset();
        host.reset();
    }
}

struct DelayCase {
    const char* name;
    qint32 investigation;
    qint32 prealarm;
    qint32 zonePrealarm;  // of a zone with pre-alarm set; 0 for none
    qint32 alarmDelay;    // of delay 1
    // A pointer to the page's spin under test; null means alarm delay 1.
    TTspinEdit* TFrameOpzioniGeneraliPage::*spin;
    double typed;
    double shown;
    int beeps;
};

TEST_F(GeneralOptionsPage, TheReactivationListIsCaptionedWithItsMode)
{
    Open(*panel);
    const auto* caption = page->gbReactivation->findChild<QLabel*>(u"lblReactivationMode"_s);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), u"Reactivation Mode"_s);
    EXPECT_EQ(page->gbReactivation->title(), u"Re-activation on new alarm"_s);
}

TEST_F(GeneralOptionsPage, DelaysStopAtTheBudgetAndAtTheirRangesWithABeep)
{
    using P = TFrameOpzioniGeneraliPage;
    // Each case stops at budget minus the other two terms or at the spin's range. First case: 600
    // - 300 - 0 = 300, so a typed 400 shows 300 with one beep. Investigation case: 600 - 200 - 100
    // = 300. Zone pre-alarm case: the zone's 250 beats the options' 0, giving 600 - 0 - 250 = 350.
    // Reset time stops at 15 and silence duration at 30.
    const DelayCase cases[] = {
        {"alarm delay against investigation", 300, 0, 0, 0, nullptr, 400, 300, 1},
        {"alarm delay against a zone's pre-alarm", 300, 0, 120, 0, nullptr, 400, 180, 1},
        {"alarm delay within the budget", 300, 0, 120, 0, nullptr, 150, 150, 0},
        {"investigation against alarm delay and pre-alarm", 0, 100, 0, 200, &P::seInvestigationTime, 400, 300, 1},
        {"pre-alarm against alarm delay and investigation", 300, 0, 0, 200, &P::sePreAlarmDuration, 200, 100, 1},
        {"zone pre-alarm longer than the options'", 300, 0, 250, 0, &P::seInvestigationTime, 400, 350, 1},
        {"reset time above its range", 300, 0, 0, 0, &P::seResetTime, 20, 15, 1},
        {"silence duration below its range", 300, 0, 0, 0, &P::seSilenceDuration, 10, 30, 1},
        {"mains fault delay within range", 300, 0, 0, 0, &P::seMainsFaultDelay, 12, 12, 0},
    };
    for (const DelayCase& c : cases) {
        TQVPanelOptions& options = panel->Options();
        options.InvestigationDelay = c.investigation;
        options.PrealarmDelay = c.prealarm;
        // Zone 0 carries the zone pre-alarm case, and the flag is set only when a duration is
        // given.
        panel->GetQVZone(0)->Prealarm = c.zonePrealarm > 0;
        panel->GetQVZone(0)->PrealarmDuration_s = c.zonePrealarm;
        for (quint8 i = 0; i < panel->NUM_ALARM_DELAYS(); ++i)
            panel->GetDelay(i)->DelayValue = i == 0 ? c.alarmDelay : 0;
        Open(*panel);
        // The ->* applies the member pointer to the page to reach the chosen spin.
        TTspinEdit* spin = c.spin != nullptr ? page.get()->*c.spin : page->sePanelDelay[0];
        spin->SetValue(c.typed);
        EXPECT_EQ(spin->Value(), c.shown) << c.name;
        EXPECT_EQ(beeps, c.beeps) << c.name;
    }
}

TEST_F(GeneralOptionsPage, AnArrowAtTheBudgetStaysThereWithABeep)
{
    panel->Options().InvestigationDelay = 300;
    panel->Options().PrealarmDelay = 0;
    panel->GetDelay(0)->DelayValue = 300;
    Open(*panel);
    // The ceiling is 600 - 300 - 0 = 300, and the value already sits there, so one step up keeps
    // 300 and beeps once.
    page->sePanelDelay[0]->StepUp();
    EXPECT_EQ(page->sePanelDelay[0]->Value(), 300);
    EXPECT_EQ(beeps, 1);
}

TEST_F(GeneralOptionsPage, ResetOfThePanelDelaysAfterYes)
{
    Open(*panel);
    dialogs.answers.push_back(MsgDlgBtn::Yes);
    // Argument 1 resets the timing spins after a Yes, and the values checked below are the ones it
    // sets.
    page->btnResetDelaysClick(1);
    EXPECT_EQ(page->seInvestigationTime->Value(), 300);
    EXPECT_EQ(page->seMainsFaultDelay->Value(), 1);
    EXPECT_EQ(page->sePreAlarmDuration->Value(), 60);
    EXPECT_EQ(page->seSilenceDuration->Value(), 60);
    EXPECT_EQ(page->seResetTime->Value(), 2);
    EXPECT_EQ(page->seMonostableOutputsTime->Value(), 3);
    page->sePanelDelay[0]->SetValue(100);
    dialogs.answers.push_back(MsgDlgBtn::No);
    // Argument 0 targets the alarm delays; a No answer leaves the typed 100 in place, and only the
    // later Yes brings it to 0.
    page->btnResetDelaysClick(0);
    EXPECT_EQ(page->sePanelDelay[0]->Value(), 100);
    dialogs.answers.push_back(MsgDlgBtn::Yes);
    page->btnResetDelaysClick(0);
    EXPECT_EQ(page->sePanelDelay[0]->Value(), 0);
}

TEST_F(GeneralOptionsPage, AnActiveLanguageOutOfRangeIsShownAndTheFormStillFilled)
{
    // Index 7 is past the panel's languages: one message is shown, yet the form is still filled
    // and stores its values back.
    panel->SetActiveLanguage(7);
    panel->Options().InvestigationDelay = 123;
    Open(*panel);
    EXPECT_EQ(dialogs.Messages(), QStringList{u"Active Language index is out of range! [7]"_s});
    EXPECT_EQ(page->seInvestigationTime->Value(), 123);
    EXPECT_FALSE(page->pcTabPages->isHidden());
    page->FormToData();
    EXPECT_EQ(panel->Options().InvestigationDelay, 123);

    panel->SetActiveLanguage(255);
    page->DataToForm();
    // Index 255 shows as not yet chosen.
    EXPECT_EQ(page->lblActiveLanguage->text(), u"Not Yet Chosen"_s);
}

TEST_F(GeneralOptionsPage, ProductionTestModeChoosesNoSupplySoTheFittedOneStays)
{
    const EpanelPsu_Type fitted = panel->PowerSupplyType();
    // Software mode 358 leaves the supply list without a selection, and FormToData then keeps the
    // fitted supply.
    panels.services.Config().SoftwareMode = u"358"_s;
    Open(*panel);
    EXPECT_EQ(page->cmbPowerSupply->currentIndex(), -1);
    page->FormToData();
    EXPECT_EQ(panel->PowerSupplyType(), fitted);

    panels.services.Config().SoftwareMode = u"0"_s;
    page->DataToForm();
    ASSERT_GE(page->cmbPowerSupply->count(), 2);
    // Picks whichever of the first two items is not selected, so the store is seen to change the
    // supply to that item's data.
    const int other = page->cmbPowerSupply->currentIndex() == 0 ? 1 : 0;
    page->cmbPowerSupply->setCurrentIndex(other);
    page->FormToData();
    EXPECT_EQ(static_cast<int>(panel->PowerSupplyType()), page->cmbPowerSupply->itemData(other).toInt());
}

TEST_F(GeneralOptionsPage, DayNightTracksShowOnlyInAutoModeForTheSetSwitches)
{
    TQVPanelOptions& options = panel->Options();
    // Only the night-to-day switch is enabled. The sunrise track and sun image show in auto mode
    // alone, and the sunset track never shows.
    options.SwNightToDayEnable = true;
    options.SwDayToNightEnable = false;
    for (const auto mode : {EpanelWorkingMode_Type::pwmDAY, EpanelWorkingMode_Type::pwmNIGHT, EpanelWorkingMode_Type::pwmAUTO}) {
        options.PanelWorkingMode = mode;
        Open(*panel);
        const bool automatic = mode == EpanelWorkingMode_Type::pwmAUTO;
        EXPECT_EQ(!page->tbSunriseTime->isHidden(), automatic);
        EXPECT_TRUE(page->tbSunsetTime->isHidden());
        EXPECT_EQ(!page->imgSun->isHidden(), automatic);
    }
}

TEST_F(GeneralOptionsPage, CommunicatorBoxesWriteThePresenceAtOnce)
{
    Open(*panel);
    TQV733Pstn* pstn = panel->CommunicatorPSTN();
    ASSERT_NE(pstn, nullptr);
    // The box is set to unchecked first so the cycle starts from a known state. Each click writes
    // the presence straight to the communicator, without FormToData, and switches the alarms box
    // with it.
    page->chkPSTNEnable->setCheckState(Qt::Unchecked);
    page->chkPSTNEnable->click();  // unchecked, grayed, checked
    EXPECT_EQ(pstn->Presence, Epresence_Type::prtPRESENT_NOT_ENABLED);
    EXPECT_FALSE(page->chkPSTNAlarms->isEnabled());
    page->chkPSTNEnable->click();
    EXPECT_EQ(pstn->Presence, Epresence_Type::prtPRESENT_AND_ENABLED);
    EXPECT_TRUE(page->chkPSTNAlarms->isEnabled());
    EXPECT_TRUE(page->chkPSTNAlarms->isChecked());
}

// Values within the ranges, in whole minutes and seconds as the page shows them.
void FillWithinRange(TQVPanel& panel, unsigned seed)
{
    // Seeded, so a seed gives the same panel on every run with the same standard library. The
    // distributions' bounds are inclusive.
    std::mt19937 random(seed);
    const auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    TQVPanelOptions& options = panel.Options();
    options.InvestigationDelay = pick(0, 200);
    // Whole minutes stored as seconds, since the page shows the mains fault delay in minutes.
    options.PowerLossDelay = pick(0, 30) * 60;
    options.PrealarmDelay = pick(0, 100);
    options.SilencingDelay = pick(30, 300);
    options.ResetDelay = pick(2, 15);
    options.MonostableOutputsDuration = pick(1, 30);
    options.TimedWarningDuration = pick(3, 60);
    // Only working modes 1 to 3 are drawn.
    options.PanelWorkingMode = static_cast<EpanelWorkingMode_Type>(pick(1, 3));
    options.SwNightToDayEnable = pick(0, 1) == 1;
    options.SwDayToNightEnable = pick(0, 1) == 1;
    // Only hour and minute change, in UTC, keeping the stored date, because the page's time tracks
    // hold only these.
    options.TimeNightToDay = QDateTime(options.TimeNightToDay.date(), QTime(pick(0, 23), pick(0, 59)), Qt::UTC);
    options.TimeDayToNight = QDateTime(options.TimeDayToNight.date(), QTime(pick(0, 23), pick(0, 59)), Qt::UTC);
    options.ConvZoneDisabled = pick(0, 1) == 1;
    options.ScreenSaverDisabled = pick(0, 1) == 1;
    options.SilencingDelayDisabled = pick(0, 1) == 1;
    options.NetworkEnabled = true;
    options.NetworkCommands = pick(0, 1) == 1;
    options.NetworkBuzzSilence = pick(0, 1) == 1;
    options.LockInstallerPwd = pick(0, 1) == 1;
    options.PulseOnDetectorAlarm = pick(0, 1) == 1;
    options.PulseOnWarning = pick(0, 1) == 1;
    // Any stored sound, also one the rows cannot show (a tone or a volume step the sounders
    // lack, a blinking beacon stored off).
    for (TSound* sound : {&options.SonavireSndAlarm, &options.SonavireSndPrealarm, &options.SonavireSndWarning,
                          &options.AvBaseSndAlarm, &options.AvBaseSndPrealarm, &options.AvBaseSndWarning}) {
        *sound = TSound{static_cast<ESonavireTone_Type>(pick(0, 17)), static_cast<std::uint8_t>(pick(0, 4)), pick(0, 1) == 1,
                        pick(0, 1) == 1, static_cast<std::uint8_t>(pick(0, 2))};
    }
    for (quint8 i = 0; i < panel.NUM_ALARM_DELAYS(); ++i) {
        // Multiples of 10 up to 200. With investigation at most 200 and options pre-alarm at most
        // 100, the options' terms add up to at most 500, under the budget, so no clamp alters
        // them.
        panel.GetDelay(i)->DelayValue = pick(0, 20) * 10;
        panel.GetDelay(i)->SetName(u"DLY "_s + QString::number(pick(0, 999)));
    }
    for (quint8 i = 0; i < panel.Num_Repeaters(); ++i)
        panel.GetRepeater(i)->Presence = static_cast<Epresence_Type>(pick(1, 3));
    for (quint8 i = 0; i < panel.Num_Mfis(); ++i)
        panel.GetMfi(i)->Presence = static_cast<Epresence_Type>(pick(1, 3));
    for (TPanelCommunicator* communicator : {static_cast<TPanelCommunicator*>(panel.CommunicatorPSTN()),
                                             static_cast<TPanelCommunicator*>(panel.CommunicatorIP())}) {
        if (communicator == nullptr)
            continue;
        communicator->Presence = static_cast<Epresence_Type>(pick(1, 3));
        communicator->AlarmEventsEnabled = pick(0, 1) == 1;
        communicator->FaultEventsEnabled = pick(0, 1) == 1;
    }
    for (quint8 set = 0; set < panel.Num_NxbThresholdSets(); ++set) {
        auto& limits = panel.GetNxbThreshold(set)->Thresholds;
        int limit = 0;
        for (std::size_t k = 0; k < limits.size(); ++k)
            limits[k] = static_cast<quint8>(limit = std::min(255, limit + pick(0, 60)));
    }
    for (const auto& reminder : options.ResoundAndRetransmitTimes()) {
        reminder->Enabled = pick(0, 1) == 1;
        reminder->Hours = static_cast<quint8>(pick(0, 23));
        reminder->Minutes = static_cast<quint8>(pick(0, 59));
    }
}

// Opening the page and closing it without an edit changes nothing, on every tab: the only
// changes the page makes on its own are its normalisations (delays clamped into the budget
// and the spin ranges, presences written by the communicator boxes, threshold limits sorted),
// and data within range and in order gives none of them.
TEST_F(GeneralOptionsPage, ViewThenSaveIsIdentity)
{
    const std::pair<const char*, std::function<std::unique_ptr<TQVPanel>()>> panelsToView[] = {
        {"variant 1", [] {
             auto p = NewSecondFamilyPanel(Epanel_Variant::pvQV736E);
             SetMainVersion(*p, "1.14.0");
             return p;
         }},
        {"variant 3", [] { return NewSecondFamilyPanel(Epanel_Variant::pvQV736NE); }},
        {"first family", [] { return NewFirstFamilyPanel(); }},
    };
    for (unsigned seed = 1; seed <= 3; ++seed) {
        for (const auto& [name, make] : panelsToView) {
            std::unique_ptr<TQVPanel> viewed = make();
            FillWithinRange(*viewed, seed);
            // The whole panel's XML before opening and after storing is the identity being
            // checked.
            const QString before = XmlOf(*viewed, "panel");
            Open(*viewed);
            for (int tab = 0; tab < page->pcTabPages->count(); ++tab) {
                // Every visible tab is made current in turn, so whatever a tab does when it is
                // shown is part of the check.
                if (page->pcTabPages->isTabVisible(tab))
                    page->pcTabPages->setCurrentIndex(tab);
            }
            page->FormToData();
            EXPECT_EQ(XmlOf(*viewed, "panel"), before) << name << " seed " << seed;
            // No beep either, which confirms that no clamp was applied to any value.
            EXPECT_EQ(beeps, 0) << name << " seed " << seed;
            page.reset();
            host.reset();
        }
    }
}
}  // namespace

namespace {
// A real-time host shows the model's values but disables editing and both transfer buttons.
// Storing then writes nothing back: the typed 10 is dropped and 77 stays.
TEST(GeneralOptionsPageRealTime, ShowsTheModelReadOnlyAndStoresNothing)
{
    OfflinePanels panels;
    ScriptedDialogs dialogs;
    std::unique_ptr<TQVPanel> panel = NewSecondFamilyPanel();
    panel->Options().InvestigationDelay = 77;
    RealTimePageHost host;
    TFrameOpzioniGeneraliPage page;
    OpenPage(page, host, *panel);

    EXPECT_EQ(page.seInvestigationTime->Value(), 77);
    EXPECT_FALSE(page.gbGeneral->isEnabled());
    // Every tab from the users tab to the last is checked; the tabs before it are not.
    for (int tab = TFrameOpzioniGeneraliPage::tabUsers; tab < static_cast<int>(page.tabs.size()); ++tab)
        EXPECT_FALSE(page.tabs[tab]->isEnabled()) << tab;
    EXPECT_FALSE(page.tbtnL1Upload->isEnabled());
    EXPECT_FALSE(page.tbtnL2Download->isEnabled());
    EXPECT_EQ(page.tbtnL2Download->statusTip(), u"Operation not possible during Real Time"_s);
    page.seInvestigationTime->SetValue(10);
    page.FormToData();
    EXPECT_EQ(panel->Options().InvestigationDelay, 77);
}
}  // namespace

namespace {
struct SoundEventsCase {
    const char* name;
    const char* mainVersion;
    int beaconLevels;
};

TEST_F(GeneralOptionsPage, TheSixSoundEventsLieOverTheOptionsSoundRecords)
{
    // Main 1.13 gives one beacon level and 1.14 gives two.
    const SoundEventsCase cases[] = {{"main 1.13", "1.13.0", 1}, {"main 1.14", "1.14.0", 2}};
    for (const SoundEventsCase& c : cases) {
        SetMainVersion(*panel, c.mainVersion);
        Open(*panel);
        const std::vector<SPanelWideSoundEvent>& events = page->SoundEvents();
        ASSERT_EQ(events.size(), 6u) << c.name;
        TQVPanelOptions& options = panel->Options();
        const TSound* records[] = {&options.SonavireSndAlarm, &options.SonavireSndPrealarm, &options.SonavireSndWarning,
                                   &options.AvBaseSndAlarm,   &options.AvBaseSndPrealarm,   &options.AvBaseSndWarning};
        const EGeneralEvent_Type kinds[] = {etALARM, etPREALARM, etWARNING};
        const std::vector<std::uint8_t> wallVolumes = {90, 103};
        const std::vector<std::uint8_t> baseVolumes = {60, 70, 80, 90};
        // Events 0 to 2 are the wall sounders and 3 to 5 the base sounders, and i % 3 walks alarm,
        // pre-alarm, warning in each group.
        for (std::size_t i = 0; i < events.size(); ++i) {
            const SPanelWideSoundEvent& event = events[i];
            EXPECT_EQ(event.sound, records[i]) << c.name << i;
            EXPECT_EQ(event.eventType, kinds[i % 3]) << c.name << i;
            EXPECT_EQ(event.beaconLevels, c.beaconLevels) << c.name << i;
            std::vector<int> tones;
            for (const ESonavireTone_Type tone : event.availableTones.values())
                tones.push_back(static_cast<int>(tone));
            const std::vector<int> wallTones = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
            // The base sounders lack tones 6 and 9 of the wall list and add 17.
            const std::vector<int> baseTones = {1, 2, 3, 4, 5, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17};
            EXPECT_EQ(tones, i < 3 ? wallTones : baseTones) << c.name << i;
            EXPECT_EQ(event.availableVolumes_dB, i < 3 ? wallVolumes : baseVolumes) << c.name << i;
        }
        page.reset();
        host.reset();
    }
}

struct SounderRowsCase {
    const char* name;
    std::function<std::unique_ptr<TQVPanel>()> make;
    int rows;
};

// Variants E and G from main firmware 1.12 show three rows in each group: alarm, delay to
// alarm and warning, with the wall sounders' 16 tones and two volume steps, the base sounders'
// 15 tones and four steps, and off, on and high beacon levels from main firmware 1.14.
TEST_F(GeneralOptionsPage, SixSounderRowsOnVariantsEAndGFromMainFirmware112)
{
    // Returns a factory that builds a variant E panel at the captured main version.
    const auto variantE = [](const char* version) {
        return [version] {
            auto p = NewSecondFamilyPanel(Epanel_Variant::pvQV736E);
            SetMainVersion(*p, version);
            return p;
        };
    };
    const SounderRowsCase cases[] = {
        {"variant E at 1.14", variantE("1.14.0"), 6},
        {"variant E at 1.11", variantE("1.11.0"), 0},
        {"first family", [] { return NewFirstFamilyPanel(); }, 0},
    };
    for (const SounderRowsCase& c : cases) {
        std::unique_ptr<TQVPanel> shownPanel = c.make();
        Open(*shownPanel);
        const QList<TFrameSounderEvent*> rows = page->findChildren<TFrameSounderEvent*>();
        ASSERT_EQ(rows.size(), c.rows) << c.name;
        for (int i = 0; i < rows.size(); ++i) {
            // Rows are read in Rows() order, so the first three belong to the wall group and the
            // last three to the base group.
            const TFrameSounderEvent& row = *page->SounderRows()->Rows().at(i);
            const bool wall = i < 3;
            EXPECT_EQ(row.parentWidget(), static_cast<QWidget*>(wall ? page->gbWallSounders : page->gbBaseSounders)) << c.name << i;
            EXPECT_FALSE(row.isHidden()) << c.name << i;
            const QString names[] = {u"Alarm"_s, u"Delay to Alarm"_s, u"Warning"_s};
            EXPECT_EQ(row.lblSounderEvent->text(), names[i % 3]) << c.name << i;
            EXPECT_EQ(row.cbbSounderTone->count(), wall ? 16 : 15) << c.name << i;
            // The slider's maximum is the step count minus one: 2 wall steps give 1, 4 base steps
            // give 3.
            EXPECT_EQ(row.trckbrSounderVolume->maximum(), wall ? 1 : 3) << c.name << i;
            EXPECT_FALSE(row.pnlBeacon->isHidden()) << c.name << i;
            // Two beacon levels show as three items, including off.
            EXPECT_EQ(row.cbbBeaconIntensity->count(), 3) << c.name << i;
        }
        page.reset();
        host.reset();
    }
}

// A tone, a volume and a beacon level chosen on the wall sounders' alarm row reach that sound
// record alone; what the user left untouched keeps its value.
TEST_F(GeneralOptionsPage, ChoicesOnTheWallAlarmRowReachItsSoundRecord)
{
    SetMainVersion(*panel, "1.14.0");
    TQVPanelOptions& options = panel->Options();
    options.SonavireSndAlarm = TSound{ESonavireTone_Type::stDUTCH_SLOW_WHOOP, 0, false, true, 0};
    TSound* const others[] = {&options.SonavireSndPrealarm, &options.SonavireSndWarning, &options.AvBaseSndAlarm,
                              &options.AvBaseSndPrealarm, &options.AvBaseSndWarning};
    std::vector<TSound> before;
    for (const TSound* sound : others)
        before.push_back(*sound);
    Open(*panel);
    page->pcTabPages->setCurrentIndex(TFrameOpzioniGeneraliPage::tabGeneralOutputs);
    TFrameSounderEvent& row = *page->SounderRows()->Rows().at(0);
    const auto choose = [](QComboBox* combo, const QString& text) {
        const int item = combo->findText(text);
        ASSERT_GE(item, 0) << text.toStdString();
        combo->setCurrentIndex(item);
        // Calling setCurrentIndex alone does not emit activated, which is what the row reacts to,
        // so it is emitted here as a user's pick would.
        emit combo->activated(item);
    };
    choose(row.cbbSounderTone, u"Temporal 4"_s);
    // End moves the slider to its maximum, step 1, which the tooltip reports as 103 dB.
    QTest::keyClick(row.trckbrSounderVolume, Qt::Key_End);
    choose(row.cbbBeaconIntensity, u"HI"_s);
    EXPECT_EQ(row.pbxVolume->toolTip(), u"103 dB"_s);
    page->pcTabPages->setCurrentIndex(TFrameOpzioniGeneraliPage::tabGeneral);

    // No FormToData is called, yet the record already holds the new tone, volume step 1 and beacon
    // level 2, while its untouched field keeps its value.
    EXPECT_EQ(options.SonavireSndAlarm, (TSound{ESonavireTone_Type::stTEMPORAL_4, 1, true, true, 2}));
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(*others[i], before[i]) << i;
}

// At the size the console gives the page, every control of the six rows lies inside its group
// and the volume sliders' handles show whole.
TEST_F(GeneralOptionsPage, TheSounderRowsFitTheirGroupsWithWholeVolumeHandles)
{
    SetMainVersion(*panel, "1.14.0");
    Open(*panel);
    // The page's share of the console's 1280 x 800 window.
    page->resize(QSize(977, 754));
    page->pcTabPages->setCurrentIndex(TFrameOpzioniGeneraliPage::tabGeneralOutputs);
    page->show();
    // Lets the layouts settle before any geometry is read.
    QCoreApplication::processEvents();
    const QList<TFrameSounderEvent*> rows = page->SounderRows()->Rows();
    ASSERT_EQ(rows.size(), 6);
    for (int i = 0; i < rows.size(); ++i) {
        const TFrameSounderEvent& row = *rows.at(i);
        const QWidget& group = *row.parentWidget();
        for (const QWidget* control : row.findChildren<QWidget*>()) {
            if (!control->isVisible())
                continue;
            // Each visible control is mapped into group coordinates and must fit inside the
            // group's contents rectangle.
            const QRect inGroup(control->mapTo(&group, QPoint()), control->size());
            EXPECT_TRUE(group.contentsRect().contains(inGroup)) << i << " " << control->objectName().toStdString();
        }
        const QRect handle = row.trckbrSounderVolume->HandleRect();
        EXPECT_FALSE(handle.isEmpty()) << i;
        // The handle must be non-empty and lie wholly inside the slider.
        EXPECT_TRUE(row.trckbrSounderVolume->rect().contains(handle)) << i;
    }
}

TEST_F(GeneralOptionsPage, NoSoundEventsWithoutTheGeneralOutputsTab)
{
    SetMainVersion(*panel, "1.11.0");
    Open(*panel);
    // Main 1.11 is below the tab's 1.12 rule, so no events are built and the tab is hidden.
    EXPECT_TRUE(page->SoundEvents().empty());
    EXPECT_FALSE(page->pcTabPages->isTabVisible(TFrameOpzioniGeneraliPage::tabGeneralOutputs));
}
}  // namespace

namespace {
TEST_F(GeneralOptionsPage, ShownAfterFillingItOpensOnTheFirstTabWithItsTabsVisible)
{
    Open(*panel);
    // The tab is moved away before the page is shown, and showing brings it back to the general
    // tab.
    page->pcTabPages->setCurrentIndex(TFrameOpzioniGeneraliPage::tabDelays);
    page->show();
    EXPECT_TRUE(page->pcTabPages->isVisible());
    EXPECT_EQ(page->pcTabPages->currentIndex(), TFrameOpzioniGeneraliPage::tabGeneral);
}
}  // namespace

namespace {
TEST_F(GeneralOptionsPage, EachWiringListShowsAndStoresItsOwnPhysicalLoop)
{
    using enum EPhisicalLoopWiringMode_Type;
    ASSERT_GE(panel->TOTAL_PHISICAL_LOOPS_NUM(), 2);
    // Raw absolute loops 1 and 2 back wiring lists 0 and 1.
    panel->GetRawAbsolutePhisicalLoop2(1)->WiringMode = lwmTWO_WIRES;
    panel->GetRawAbsolutePhisicalLoop2(2)->WiringMode = lwmFOUR_WIRES;
    Open(*panel);
    EXPECT_EQ(page->cmbWiresLoop[0]->currentData().toInt(), static_cast<int>(lwmTWO_WIRES));
    EXPECT_EQ(page->cmbWiresLoop[1]->currentData().toInt(), static_cast<int>(lwmFOUR_WIRES));
    page->cmbWiresLoop[1]->setCurrentIndex(page->cmbWiresLoop[1]->findData(static_cast<int>(lwmTWO_WIRES)));
    page->FormToData();
    EXPECT_EQ(panel->GetRawAbsolutePhisicalLoop2(1)->WiringMode, lwmTWO_WIRES);
    EXPECT_EQ(panel->GetRawAbsolutePhisicalLoop2(2)->WiringMode, lwmTWO_WIRES);
    // A loop that cannot be disabled offers only the two wirings.
    for (int loop = 0; loop < 2; ++loop) {
        const bool canBeDisabled = panel->GetRawAbsolutePhisicalLoop2(static_cast<quint8>(loop + 1))->CanBeDisabled;
        // A loop that can be disabled offers a third choice.
        EXPECT_EQ(page->cmbWiresLoop[loop]->count(), canBeDisabled ? 3 : 2) << loop;
    }
}
}  // namespace

namespace {
TEST_F(GeneralOptionsPage, AnUnlinkedPageReachesNothingOfThePanel)
{
    Open(*panel);
    // After unlinking, sending, clicking a communicator box and storing reach nothing: there is no
    // busy change on the host and no dialog.
    page->UnlinkModel();
    EXPECT_TRUE(page->SoundEvents().empty());
    EXPECT_EQ(page->Users->lvPanelUsers->topLevelItemCount(), 0);
    page->tbtnL2Download->click();
    page->chkPSTNEnable->click();
    page->FormToData();
    EXPECT_TRUE(host->busyChanges.isEmpty());
    EXPECT_TRUE(dialogs.Messages().isEmpty());
}
}  // namespace

namespace {
TEST_F(GeneralOptionsPage, OnAFirstFamilyPanelTheDelaySpinsKeepTheirOwnWidth)
{
    const std::unique_ptr<TQVPanel> first = NewFirstFamilyPanel();
    Open(*first);
    page->resize(1000, 700);
    page->show();
    page->pcTabPages->setCurrentIndex(TFrameOpzioniGeneraliPage::tabDelays);
    QCoreApplication::processEvents();
    // On this panel the threshold group stays hidden, and the delay spins must not stretch beyond
    // twice their size hint.
    ASSERT_FALSE(page->Thresholds->isVisible());
    EXPECT_LE(page->seInvestigationTime->width(), 2 * page->seInvestigationTime->sizeHint().width());
    EXPECT_LE(page->sePanelDelay[0]->width(), 2 * page->sePanelDelay[0]->sizeHint().width());
}
}  // namespace

namespace {
// A name box of the page over a name the panel holds.
struct SNameBox {
    const char* what;
    std::function<QLineEdit*(const TFrameOpzioniGeneraliPage&)> box;
    std::function<QString(const TQVPanel&)> name;
    std::function<void(TQVPanel&, const QString&)> setName;
};

TEST_F(GeneralOptionsPage, NamesWithControlCharactersShowBlanksAndAreKeptUntilTyped)
{
    const SNameBox boxes[] = {
        {"alarm delay 1", [](const TFrameOpzioniGeneraliPage& p) { return p.ePanelDelayName[0]; },
         [](const TQVPanel& p) { return p.GetDelay(0)->name(); }, [](TQVPanel& p, const QString& n) { p.GetDelay(0)->SetName(n); }},
        {"threshold set 1", [](const TFrameOpzioniGeneraliPage& p) { return p.Thresholds->eThresholdsSetName; },
         [](const TQVPanel& p) { return p.GetNxbThreshold(0)->name(); },
         [](TQVPanel& p, const QString& n) { p.GetNxbThreshold(0)->SetName(n); }},
    };
    // Four NULs are shown as four blanks, and A, 0x01, B as "A B".
    const QString names[] = {QString(4, QChar(0)), u"A"_s + QChar(1) + u"B"_s};
    for (const SNameBox& b : boxes) {
        for (const QString& name : names) {
            b.setName(*panel, name);
            // The name the panel holds after SetName is the reference, not the one passed in.
            // Storing without an edit must keep it, and only typing replaces it.
            const QString stored = b.name(*panel);
            Open(*panel);
            QLineEdit* box = b.box(*page);
            const QString shown = box->text();
            EXPECT_FALSE(std::any_of(shown.begin(), shown.end(), [](QChar c) { return c.unicode() < 0x20; })) << b.what;
            // The prefix check allows for anything the box shows after the blanks.
            EXPECT_TRUE(shown.startsWith(name.size() == 4 ? u"    "_s : u"A B"_s)) << b.what;
            page->FormToData();
            EXPECT_EQ(b.name(*panel), stored) << b.what;

            box->selectAll();
            QTest::keyClicks(box, u"Typed"_s);
            page->FormToData();
            EXPECT_TRUE(b.name(*panel).startsWith(u"Typed"_s)) << b.what << ": " << b.name(*panel).toStdString();
            page.reset();
            host.reset();
        }
    }
}
}  // namespace
