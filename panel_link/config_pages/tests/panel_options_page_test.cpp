/*
 * Tests both families' options page codecs through a Family table that pairs each page size with
 * its writer, its reader and a helper naming the fields that differ. Program puts non-default
 * values into the fields. The tests check a write, read, write round trip on every panel kind and
 * that values reach the model. They also cover missing or impossible switch times, meaningless
 * bytes, supply and battery codes, production-test mode, reminders and bad pages. Edited pages are
 * resealed through Patch so that only the intended byte decides what the reader does.
 */
#include "common/settings/application_configuration.h"
#include "panel_link/config_pages/options_page_733.h"
#include "panel_link/config_pages/options_page_736.h"
#include "panel_link/config_pages/panel_options_page.h"
#include "panel_link/page_codec/page_checksum.h"
#include "panel_model/communicators/qv733_ip.h"
#include "panel_model/communicators/qv733_pstn.h"
#include "panel_model/panel/qv_panel.h"
#include "panel_model/panel/qv_panel_out.h"
#include "panel_model/panel/qv_psu.h"
#include "test_support/panel_link/model_pages_fixture.h"

#include <gtest/gtest.h>

namespace {
using namespace model_pages;

// One family's page size, writer, reader and layout-based diff, so the same test bodies run on
// both families.
struct Family {
    const char* name;
    int size;
    QByteArray (*write)(const TQVPanel&);
    bool (*read)(TQVPanel&, QByteArrayView);
    // The names of the fields two pages differ in.
    QStringList (*differing)(QByteArrayView, QByteArrayView);
};

const Family kFirst{"first", 64, ExportOptionsPageQv733, ImportOptionsPageQv733,
                    [](QByteArrayView a, QByteArrayView b) { return DifferingFields(kOptionsPageLayout733, a, b); }};
const Family kSecond{"second", 256, ExportOptionsPageQv736, ImportOptionsPageQv736,
                     [](QByteArrayView a, QByteArrayView b) { return DifferingFields(kOptionsPageLayout736, a, b); }};

const Family& FamilyOf(const SPanelKind& kind)
{
    // Every kind other than ptQV733 is treated as the second family.
    return kind.type == Epanel_Type::ptQV733 ? kFirst : kSecond;
}

quint8 At(const QByteArray& page, int offset)
{
    return static_cast<quint8>(page[offset]);
}

// Sets a byte and keeps the page's sum at 0 through its last byte.
void Patch(QByteArray& page, int offset, quint8 value)
{
    page[offset] = static_cast<char>(value);
    // Sealing after the edit also covers earlier edits made by plain indexing, so a test may set
    // several bytes and Patch only the last one.
    SealPage(page);
}

QTime TimeOf(const QDateTime& time)
{
    return time.time();
}

// Something other than the default in every field both families carry, and in the second
// family's own.
void Program(TQVPanel& panel)
{
    TQVPanelOptions& options = panel.Options();
    options.PrealarmDelay = 0x0123;
    options.InvestigationDelay = 300;
    options.PowerLossDelay = 3600;
    options.SilencingDelay = 45;
    options.ResetDelay = 12;
    options.PanelWorkingMode = EpanelWorkingMode_Type::pwmNIGHT;
    options.SwNightToDayEnable = true;
    options.SwDayToNightEnable = true;
    // Shifts the default times by +1:30 and -0:45 so the round trip shows that they travelled.
    options.TimeNightToDay = options.TimeNightToDay.addSecs(90 * 60);
    options.TimeDayToNight = options.TimeDayToNight.addSecs(-45 * 60);
    options.ConvZoneDisabled = true;
    options.NetworkEnabled = true;
    options.NetworkBuzzSilence = true;
    options.LockInstallerPwd = true;
    options.ReActivationOnNewAlarm = EResoundModeOnNewAlarm::rmANY_ALARM;
    options.SilencingDelayDisabled = true;
    options.MonostableOutputsDuration = 17;
    options.ScreenSaverDisabled = true;
    options.PulseOnWarning = true;
    options.TimedWarningDuration = 9;
    options.SonavireSndPrealarm = {ESonavireTone_Type::stTEMPORAL_4, 1, true, false, 2};
    options.AvBaseSndWarning = {ESonavireTone_Type::stAUSTRALIAN_SOUND, 3, true, true, 1};
    // Short codes come back padded with a blank to the field's width, as the "2222 " check below
    // shows.
    panel.GetUser(0)->Password = QStringLiteral("11111");
    panel.GetInstaller(0)->Password = QStringLiteral("2222");
    // Guarded because a panel kind may lack this user; the repeater, slave and MFI lookups below
    // are guarded the same way.
    if (TQVPanelUser* user = panel.GetUser(3)) {
        user->SetPresence(Epresence_Type::prtPRESENT_AND_ENABLED);
        user->Password = QStringLiteral("33333");
    }
    panel.GetDelay(1)->DelayValue = 120;
    panel.GetDelay(2)->SetName(QStringLiteral("Stairs"));
    panel.SetActiveLanguage(1);
    panel.GetOutputBySlot(0)->SetEnabled(false);
    if (TQVNetwork_485_Device* repeater = panel.GetRepeater(1))
        repeater->Presence = Epresence_Type::prtPRESENT_NOT_ENABLED;
    if (TQVNetwork_485_Device* slave = panel.GetSlave(2))
        slave->Presence = Epresence_Type::prtPRESENT_AND_ENABLED;
    if (TQVNetwork_485_Device* mfi = panel.GetMfi(3))
        mfi->Presence = Epresence_Type::prtPRESENT_AND_ENABLED;
    panel.CommunicatorPSTN()->Presence = Epresence_Type::prtPRESENT_AND_ENABLED;
    panel.CommunicatorPSTN()->FaultEventsEnabled = true;
    panel.SetRawPanelId(panel.PanelBrand(), QByteArrayLiteral("A7Z9"));
    panel.SetInstalledBatteryType(12);
    // Every reminder is set to 13:14, but only the NE variant carries them.
    for (const auto& reminder : options.ResoundAndRetransmitTimes()) {
        reminder->Enabled = true;
        reminder->Hours = 13;
        reminder->Minutes = 14;
    }
}
} // namespace

TEST(PanelOptionsPage, WritesReadsAndWritesTheSameBytesOnEveryKindOfPanel)
{
    ModelPanels services;
    for (const SPanelKind& kind : EveryPanelKind()) {
        const Family& family = FamilyOf(kind);
        // Each kind runs twice, once with defaults and once programmed, so both default and
        // non-default values must survive.
        for (const bool programmed : {false, true}) {
            const auto written = NewPanel(kind);
            if (programmed)
                Program(*written);
            const QByteArray page = family.write(*written);
            ASSERT_EQ(page.size(), family.size) << kind.name;
            EXPECT_TRUE(PageSumIsZero(page)) << kind.name;
            const auto read = NewPanel(kind);
            ASSERT_TRUE(family.read(*read, page)) << kind.name;
            const QByteArray again = family.write(*read);
            // The rewritten page must match byte for byte. On failure the message names the fields
            // that differ, using the family's layout.
            EXPECT_TRUE(again == page) << kind.name << (programmed ? ", programmed" : "") << ": differs in "
                                       << family.differing(page, again).join(u' ').toStdString();
        }
    }
}

TEST(PanelOptionsPage, ProgrammedFieldsComeBackIntoTheModel)
{
    ModelPanels services;
    // The NE kind is used so that the reminders and variant-only fields are covered as well.
    for (const SPanelKind* kind : {&FirstFamily(), &SecondFamilyNE()}) {
        const Family& family = FamilyOf(*kind);
        const auto written = NewPanel(*kind);
        Program(*written);
        const auto read = NewPanel(*kind);
        ASSERT_TRUE(family.read(*read, family.write(*written)));
        const TQVPanelOptions& options = read->Options();
        EXPECT_EQ(options.PrealarmDelay, 0x0123) << family.name;
        EXPECT_EQ(options.PanelWorkingMode, EpanelWorkingMode_Type::pwmNIGHT);
        EXPECT_EQ(TimeOf(options.TimeNightToDay), TimeOf(written->Options().TimeNightToDay));
        EXPECT_EQ(TimeOf(options.TimeDayToNight), TimeOf(written->Options().TimeDayToNight));
        EXPECT_TRUE(options.NetworkBuzzSilence);
        // The installer's code comes back with the field's padding blank.
        EXPECT_EQ(read->GetInstaller(0)->Password, QStringLiteral("2222 ")) << "the blank of the field is kept";
        EXPECT_EQ(read->GetDelay(1)->DelayValue, 120);
        EXPECT_EQ(read->ActiveLanguage(), 1);
        EXPECT_FALSE(read->GetOutputBySlot(0)->enabled());
        EXPECT_EQ(read->GetRepeater(1)->Presence, Epresence_Type::prtPRESENT_NOT_ENABLED);
        EXPECT_EQ(read->GetMfi(3)->Presence, Epresence_Type::prtPRESENT_AND_ENABLED);
        EXPECT_EQ(read->CommunicatorPSTN()->Presence, Epresence_Type::prtPRESENT_AND_ENABLED);
        EXPECT_TRUE(read->CommunicatorPSTN()->FaultEventsEnabled);
    }
    // Checks the fields that only the second family's page carries.
    const auto second = NewPanel(SecondFamilyNE());
    Program(*second);
    const auto read = NewPanel(SecondFamilyNE());
    ASSERT_TRUE(ImportOptionsPageQv736(*read, ExportOptionsPageQv736(*second)));
    EXPECT_EQ(read->GetUser(3)->presence(), Epresence_Type::prtPRESENT_AND_ENABLED);
    EXPECT_EQ(read->GetUser(3)->Password, QStringLiteral("33333"));
    // Delay names come back padded to the field's width.
    EXPECT_EQ(read->GetDelay(2)->name(), QStringLiteral("Stairs    "));
    EXPECT_EQ(read->PanelId(), QByteArrayLiteral("A7Z9"));
    EXPECT_EQ(read->InstalledBatteryType(), 12);
    EXPECT_EQ(read->Options().SonavireSndPrealarm, (TSound{ESonavireTone_Type::stTEMPORAL_4, 1, true, false, 2}));
    EXPECT_EQ(read->Options().AvBaseSndWarning, (TSound{ESonavireTone_Type::stAUSTRALIAN_SOUND, 3, true, true, 1}));
    const TReminderTime& reminder = *read->Options().ResoundAndRetransmitTimes()[2];
    EXPECT_TRUE(reminder.Enabled);
    EXPECT_EQ(reminder.Hours, 13);
    EXPECT_EQ(reminder.Minutes, 14);
}

TEST(PanelOptionsPage, SecondFamilyGivesAMissingSwitchTimeAMinuteBeforeTheOther)
{
    ModelPanels services;
    struct Case {
        const char* name;
        quint8 nightToDay[2];
        quint8 dayToNight[2];
        QTime expectedNightToDay;
        QTime expectedDayToNight;
        EpanelWorkingMode_Type expectedMode;
    };
    // 0xFF bytes mean off. Day-to-night 00:00 alone gives night-to-day 23:59, a minute before it
    // across midnight. Both off forces day mode.
    const Case cases[] = {
        {"night to day only", {7, 30}, {0xFF, 0xFF}, QTime(7, 30), QTime(7, 29), EpanelWorkingMode_Type::pwmNIGHT},
        {"day to night only at midnight", {0xFF, 0xFF}, {0, 0}, QTime(23, 59), QTime(0, 0), EpanelWorkingMode_Type::pwmNIGHT},
        {"both off", {0xFF, 0xFF}, {0xFF, 0xFF}, QTime(6, 0), QTime(20, 0), EpanelWorkingMode_Type::pwmDAY},
        {"both on", {5, 1}, {22, 2}, QTime(5, 1), QTime(22, 2), EpanelWorkingMode_Type::pwmNIGHT},
    };
    for (const Case& c : cases) {
        const auto panel = NewPanel(SecondFamily());
        QByteArray page = ExportOptionsPageQv736(*panel);
        // In this layout, byte 29 is the working mode, 30 and 31 the night-to-day switch, and 32
        // and 33 the day-to-night switch.
        page[29] = 1; // night
        page[30] = static_cast<char>(c.nightToDay[0]);
        page[31] = static_cast<char>(c.nightToDay[1]);
        page[32] = static_cast<char>(c.dayToNight[0]);
        // Writing the last byte through Patch reseals the page after the four edits.
        Patch(page, 33, c.dayToNight[1]);
        ASSERT_TRUE(ImportOptionsPageQv736(*panel, page)) << c.name;
        const TQVPanelOptions& options = panel->Options();
        EXPECT_EQ(TimeOf(options.TimeNightToDay), c.expectedNightToDay) << c.name;
        EXPECT_EQ(TimeOf(options.TimeDayToNight), c.expectedDayToNight) << c.name;
        EXPECT_TRUE(options.SwNightToDayEnable && options.SwDayToNightEnable) << c.name;
        EXPECT_EQ(options.PanelWorkingMode, c.expectedMode) << c.name;
    }
}

TEST(PanelOptionsPage, FirstFamilyTurnsASwitchWithAnImpossibleTimeOffAndKeepsItsTime)
{
    ModelPanels services;
    const auto panel = NewPanel(FirstFamily());
    panel->Options().SwDayToNightEnable = true;
    const QTime before = TimeOf(panel->Options().TimeDayToNight);
    QByteArray page = ExportOptionsPageQv733(*panel);
    // Hour 24 is impossible, so the day-to-night switch turns off and keeps its earlier time.
    page[23] = 24;
    Patch(page, 24, 0);
    ASSERT_TRUE(ImportOptionsPageQv733(*panel, page));
    EXPECT_FALSE(panel->Options().SwDayToNightEnable);
    EXPECT_EQ(TimeOf(panel->Options().TimeDayToNight), before);
}

TEST(PanelOptionsPage, MeaninglessBytesLeaveTheirFields)
{
    ModelPanels services;
    const auto first = NewPanel(FirstFamily());
    first->Options().PanelWorkingMode = EpanelWorkingMode_Type::pwmNIGHT;
    first->GetRepeater(0)->Presence = Epresence_Type::prtPRESENT_NOT_ENABLED;
    QByteArray page = ExportOptionsPageQv733(*first);
    page[18] = 7;  // language beyond the panel's two
    page[19] = 5;  // wiring
    page[28] = 3;  // working mode
    Patch(page, 37, 2); // repeater 0: no presence has code 2 on this family
    // Captured before the import to show that wiring byte 5 changes nothing.
    const auto firstWiring = first->GetRawAbsolutePhisicalLoop2(1)->WiringMode;
    ASSERT_TRUE(ImportOptionsPageQv733(*first, page));
    // Language 7 is beyond the panel's two, so the active language stays 0.
    EXPECT_EQ(first->ActiveLanguage(), 0);
    EXPECT_EQ(first->GetRawAbsolutePhisicalLoop2(1)->WiringMode, firstWiring);
    EXPECT_EQ(first->Options().PanelWorkingMode, EpanelWorkingMode_Type::pwmNIGHT);
    EXPECT_EQ(first->GetRepeater(0)->Presence, Epresence_Type::prtPRESENT_NOT_ENABLED);

    const auto second = NewPanel(SecondFamily());
    second->Options().PanelWorkingMode = EpanelWorkingMode_Type::pwmNIGHT;
    QByteArray secondPage = ExportOptionsPageQv736(*second);
    // On the second family an unknown working mode gives day instead of being kept.
    secondPage[29] = 3;
    secondPage[186] = 9; // resound mode
    Patch(secondPage, 187, 8); // no battery of 8 Ah
    // Set after the page is written, so a kept value shows that resound code 9 was ignored.
    second->Options().ReActivationOnNewAlarm = EResoundModeOnNewAlarm::rmANY_ALARM;
    ASSERT_TRUE(ImportOptionsPageQv736(*second, secondPage));
    EXPECT_EQ(second->Options().PanelWorkingMode, EpanelWorkingMode_Type::pwmDAY);
    EXPECT_EQ(second->Options().ReActivationOnNewAlarm, EResoundModeOnNewAlarm::rmANY_ALARM);
    EXPECT_EQ(second->InstalledBatteryType(), 0);
}

TEST(PanelOptionsPage, SupplyByteFitsASupplyOfThatModelOnlyWhenTheTypeDiffers)
{
    ModelPanels services;
    const auto panel = NewPanel(SecondFamily());
    // A new second-family panel starts with the first model, whose code is 0.
    ASSERT_EQ(panel->PowerSupplyType(), EpanelPsu_Type::pstVEM46R62);
    const TQVPsu* fitted = &panel->PowerSupply();
    QByteArray page = ExportOptionsPageQv736(*panel);
    EXPECT_EQ(At(page, 185), 0);
    ASSERT_TRUE(ImportOptionsPageQv736(*panel, page));
    // Same object: a matching code does not replace the fitted supply.
    EXPECT_EQ(&panel->PowerSupply(), fitted);
    Patch(page, 185, 1);
    ASSERT_TRUE(ImportOptionsPageQv736(*panel, page));
    EXPECT_EQ(panel->PowerSupplyType(), EpanelPsu_Type::pstVEM72R62);
    // The name comes from the code table, not from the supply type.
    EXPECT_EQ(panel->PowerSupply().name(), QStringLiteral("VEP94R62"));
    Patch(page, 185, 2);
    ASSERT_TRUE(ImportOptionsPageQv736(*panel, page));
    EXPECT_EQ(panel->PowerSupplyType(), EpanelPsu_Type::pstVEM183R62);
    // A variant that cannot be told from the supply still writes a page, as variant 1 or 2.
    EXPECT_EQ(At(ExportOptionsPageQv736(*panel), 184), 0);
    // Code 3 is past the table, so the supply stays as it was.
    Patch(page, 185, 3);
    ASSERT_TRUE(ImportOptionsPageQv736(*panel, page));
    EXPECT_EQ(panel->PowerSupplyType(), EpanelPsu_Type::pstVEM183R62);
}

TEST(PanelOptionsPage, ProductionTestModeHidesSupplyAndBatteryWhichReadAsNoBattery)
{
    ModelPanels services;
    // Switching the configuration before the write makes the export put 0xFF in both bytes.
    services.Config().SoftwareMode = QString::number(TApplicationConfiguration::kProductionTestMode);
    const auto panel = NewPanel(SecondFamily());
    const QByteArray page = ExportOptionsPageQv736(*panel);
    EXPECT_EQ(At(page, 185), 0xFF);
    EXPECT_EQ(At(page, 187), 0xFF);
    const TQVPsu* fitted = &panel->PowerSupply();
    ASSERT_TRUE(ImportOptionsPageQv736(*panel, page));
    // 0xFF is no supply code, so the fitted supply object is kept.
    EXPECT_EQ(&panel->PowerSupply(), fitted);
    EXPECT_EQ(panel->InstalledBatteryType(), 0);
}

TEST(PanelOptionsPage, RemindersTravelOnlyOnTheVariantThatHasThem)
{
    ModelPanels services;
    const auto plain = NewPanel(SecondFamily());
    // A plain second-family panel leaves the reminder bytes, which start at 192, at zero.
    EXPECT_EQ(ExportOptionsPageQv736(*plain).sliced(192, 6), QByteArray(6, '\0'));
    const auto ne = NewPanel(SecondFamilyNE());
    ASSERT_GE(ne->Options().ResoundAndRetransmitTimes().size(), 3U);
    TReminderTime& second = *ne->Options().ResoundAndRetransmitTimes()[1];
    second.Enabled = true;
    second.Hours = 9;
    second.Minutes = 5;
    ne->Options().ResoundAndRetransmitTimes()[2]->Enabled = false;
    QByteArray page = ExportOptionsPageQv736(*ne);
    EXPECT_EQ(At(page, 184), 2);
    // Two bytes per reminder from offset 192: reminder 1 at 09:05, and reminder 2 off as ff ff.
    EXPECT_EQ(page.sliced(194, 4).toHex(' ').toStdString(), "09 05 ff ff");
    // A reminder turned off keeps its hour and minute.
    page[194] = static_cast<char>(0xFF);
    // The hour is off while the minute is 40, so reminder 1 turns off and keeps 09:05.
    Patch(page, 195, 40);
    ASSERT_TRUE(ImportOptionsPageQv736(*ne, page));
    EXPECT_FALSE(second.Enabled);
    EXPECT_EQ(second.Hours, 9);
    EXPECT_EQ(second.Minutes, 5);
}

TEST(PanelOptionsPage, RejectsAPageWithABadSumOrSizeAndChangesNothing)
{
    ModelPanels services;
    for (const SPanelKind* kind : {&FirstFamily(), &SecondFamily()}) {
        const Family& family = FamilyOf(*kind);
        const auto written = NewPanel(*kind);
        Program(*written);
        QByteArray page = family.write(*written);
        const auto read = NewPanel(*kind);
        const QByteArray before = family.write(*read);
        // A page one byte short must be rejected.
        EXPECT_FALSE(family.read(*read, page.first(page.size() - 1))) << family.name;
        // Flipping a bit without resealing leaves the sum non-zero.
        page[12] = static_cast<char>(page[12] ^ 0x40);
        EXPECT_FALSE(family.read(*read, page)) << family.name;
        // The read panel must still write exactly what it wrote before both failed reads.
        EXPECT_EQ(family.write(*read), before) << family.name;
    }
}
