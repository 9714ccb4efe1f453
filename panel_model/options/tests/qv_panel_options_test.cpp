/*
 * Tests the panel options' XML form: the exact default output, which fields SetAtDefault resets, a
 * full round trip, and how reading matches reminders and sound children. Reading fills only
 * reminders that already exist and sound children with known names.
 */
#include "common/xml/xml_date_time.h"
#include "panel_model/options/qv_panel_options.h"
#include "test_support/panel_model/xml_text_fixture.h"

#include <gtest/gtest.h>

namespace {
// Each test starts from an unowned options object named "Options" at its defaults.
std::unique_ptr<TQVPanelOptions> DefaultOptions()
{
    auto options = std::make_unique<TQVPanelOptions>(QStringLiteral("Options"), nullptr);
    options->SetAtDefault();
    return options;
}
} // namespace

TEST(PanelOptions, DefaultsAsWritten)
{
    // Both day/night switch times are written on the zero date (30 December 1899), with only the
    // hour and minute carrying meaning. Each of the two sound groups holds three TSound children.
    EXPECT_EQ(XmlOf(*DefaultOptions(), "options"),
              u"<options name=\"Options\" dt=\"TQVPanelOptions\" investDly=\"300\" pwrLossDly=\"60\" palmDly=\"60\" "
              u"slncDly=\"60\" rstDly=\"2\" pnlWrkMode=\"1\" enblD2N=\"true\" enblN2D=\"true\" dsblConvZn=\"false\" "
              u"netEnbld=\"false\" netCmds=\"false\" netBzzSlnc=\"false\" lckInstPwd=\"false\" reactivateOnNewAlm=\"1\" "
              u"screenSaverDisabled=\"false\" silencingDelayDisabled=\"false\" monostableOutputsDuration=\"3\" "
              u"pulseOnDetectorAlarm=\"false\" pulseOnPrealarm=\"false\" pulseOnWarning=\"false\" timedWarningDuration=\"5\">"
              u"<timeD2N d=\"30\" m=\"12\" y=\"1899\" hh=\"20\" mm=\"0\" ss=\"0\" ms=\"0\"/>"
              u"<timeN2D d=\"30\" m=\"12\" y=\"1899\" hh=\"6\" mm=\"0\" ss=\"0\" ms=\"0\"/>"
              u"<sonavireSnds><Alarm tone=\"0\" vol=\"0\" blink=\"false\" qikBlink=\"false\" blinkIntensity=\"0\"/>"
              u"<Prealarm tone=\"0\" vol=\"0\" blink=\"false\" qikBlink=\"false\" blinkIntensity=\"0\"/>"
              u"<Warning tone=\"0\" vol=\"0\" blink=\"false\" qikBlink=\"false\" blinkIntensity=\"0\"/></sonavireSnds>"
              u"<avBaseSnds><Alarm tone=\"0\" vol=\"0\" blink=\"false\" qikBlink=\"false\" blinkIntensity=\"0\"/>"
              u"<Prealarm tone=\"0\" vol=\"0\" blink=\"false\" qikBlink=\"false\" blinkIntensity=\"0\"/>"
              u"<Warning tone=\"0\" vol=\"0\" blink=\"false\" qikBlink=\"false\" blinkIntensity=\"0\"/></avBaseSnds></options>");
}

// SetAtDefault resets the scalar delays and each reminder's fields, but keeps the pulse flags, the
// sounds and the reminders themselves.
TEST(PanelOptions, DefaultsLeavePulsesSoundsAloneAndResetReminders)
{
    const auto options = DefaultOptions();
    options->PulseOnWarning = true;
    options->AvBaseSndWarning.Volume = 3;
    // AddReminderTime returns the reminder it now owns, so the test can change it through the
    // reference.
    TReminderTime& reminder = options->AddReminderTime(std::make_unique<TReminderTime>(QStringLiteral("ReminderTime1"), options.get(), 0));
    reminder.Enabled = true;
    reminder.Hours = 8;
    options->InvestigationDelay = 1;
    options->SetAtDefault();
    EXPECT_TRUE(options->PulseOnWarning);
    EXPECT_EQ(options->AvBaseSndWarning.Volume, 3);
    EXPECT_FALSE(reminder.Enabled);
    EXPECT_EQ(reminder.Hours, 0);
    // InvestigationDelay returns from 1 to its default of 300.
    EXPECT_EQ(options->InvestigationDelay, 300);
}

TEST(PanelOptions, RoundTripWithRemindersAndSounds)
{
    const auto options = DefaultOptions();
    for (int i = 0; i < 3; ++i)
        options->AddReminderTime(std::make_unique<TReminderTime>(QStringLiteral("ReminderTime%1").arg(i + 1), options.get(), i));
    options->ResoundAndRetransmitTimes()[1]->Enabled = true;
    options->ResoundAndRetransmitTimes()[1]->Hours = 8;
    options->ResoundAndRetransmitTimes()[1]->Minutes = 30;
    options->SonavireSndPrealarm = {ESonavireTone_Type::st2TONE, 2, true, true, 7};
    options->PanelWorkingMode = EpanelWorkingMode_Type::pwmAUTO;
    options->ReActivationOnNewAlarm = EResoundModeOnNewAlarm::rmANY_ALARM;
    options->TimeNightToDay = WallClockDateTime(ZeroDateTime().date(), QTime(5, 45));
    const QString xml = XmlOf(*options, "options");
    // Each reminder is written as a retransmitTime child of retransmitTimes, with its idx.
    EXPECT_TRUE(xml.contains(u"<retransmitTimes><retransmitTime name=\"ReminderTime1\" dt=\"TReminderTime\" idx=\"0\" "
                             u"enabled=\"false\" hh=\"0\" mm=\"0\"/>"));

    // The reader creates three reminders of its own first, because reading only fills reminders
    // that already exist.
    const auto read = std::make_unique<TQVPanelOptions>(QString(), nullptr);
    for (int i = 0; i < 3; ++i)
        read->AddReminderTime(std::make_unique<TReminderTime>(QString(), read.get(), i));
    ReadXml(*read, xml);
    // Writing the read object again must give the same text, so every attribute written is also
    // read.
    EXPECT_EQ(XmlOf(*read, "options"), xml);
}

TEST(PanelOptions, ReadingNeverGrowsTheRemindersAndReadsOnlyNamedSounds)
{
    const auto options = DefaultOptions();
    options->SonavireSndAlarm.Volume = 9;
    ReadXml(*options, QStringLiteral("<o><retransmitTimes><retransmitTime hh=\"1\"/><retransmitTime hh=\"2\"/>"
                                     "<retransmitTime hh=\"3\"/></retransmitTimes>"
                                     "<sonavireSnds><Warning vol=\"4\"/><Other vol=\"5\"/></sonavireSnds></o>"));
    // Three retransmitTime children with no reminders held leave the list empty.
    EXPECT_TRUE(options->ResoundAndRetransmitTimes().empty());
    // Only the Alarm, Prealarm and Warning children are read. "Other" is ignored, the absent Alarm
    // keeps its volume of 9, and Prealarm keeps its default of 0.
    EXPECT_EQ(options->SonavireSndWarning.Volume, 4);
    EXPECT_EQ(options->SonavireSndAlarm.Volume, 9);
    EXPECT_EQ(options->SonavireSndPrealarm.Volume, 0);

    // A reminder position whose child has another name is skipped.
    options->AddReminderTime(std::make_unique<TReminderTime>(QString(), options.get(), 0));
    options->AddReminderTime(std::make_unique<TReminderTime>(QString(), options.get(), 1));
    // Children are matched to reminders by position. Position 0 holds "other", so reminder 0 keeps
    // Hours 0; position 1 is read, so reminder 1 gets 2.
    ReadXml(*options, QStringLiteral("<o><retransmitTimes><other hh=\"1\"/><retransmitTime hh=\"2\"/></retransmitTimes></o>"));
    EXPECT_EQ(options->ResoundAndRetransmitTimes()[0]->Hours, 0);
    EXPECT_EQ(options->ResoundAndRetransmitTimes()[1]->Hours, 2);
}
