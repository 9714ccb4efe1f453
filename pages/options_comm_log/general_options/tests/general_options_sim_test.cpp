// The general options page's read and send against the simulated panel on its pty, checked
// in the simulated panel's journal of programming-page requests: the EN54 check against the
// zones programmed in the panel, the order of the writes with one writing end, the panel's
// language adopted, a failed write still closed by the writing end, a read sent back, and the
// sounder settings chosen on the page in the options page the panel receives.
#include "app/sounder_event/frame_sounder_event.h"
#include "app/sounder_event/volume_track_bar.h"
#include "app/widgets/tspin_edit.h"
#include "common/generic_model/alarm_delay.h"
#include "pages/options_comm_log/general_options/frame_opzioni_generali_page.h"
#include "pages/options_comm_log/tests/linked_page_fixture.h"
#include "panel_link/message_manager/message_manager.h"
#include "panel_link/message_manager/qv_panel_link_parts.h"
#include "panel_link/transport/communication_channel.h"
#include "panel_model/panel/qv_panel.h"
#include "panel_model/panel/qv_zone.h"
#include "test_support/app/scripted_poller.h"
#include "test_support/app/sim_panel_fixture.h"

#include <QComboBox>
#include <QGroupBox>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// The general options page on the simulated panel, its delays at 600 s in all.
struct OptionsSim : SimPage<TFrameOpzioniGeneraliPage> {
    explicit OptionsSim(const QStringList& simArguments = {}) : SimPage(simArguments)
    {
        TQVPanelOptions& options = panel->Options();
        options.InvestigationDelay = 300;
        options.PrealarmDelay = 100;
        for (quint8 i = 0; i < panel->NUM_ALARM_DELAYS(); ++i)
            panel->GetDelay(i)->DelayValue = i == 1 ? 200 : 0;
    }
    // The zone programmed in the simulated panel with that pre-alarm time; the installation's
    // zone is left without pre-alarm.
    void ProgramZonePrealarm(qint32 seconds)
    {
        TQVZone& zone = *panel->GetQVZone(0);
        zone.Prealarm = true;
        zone.PrealarmDuration_s = seconds;
        EmmErrorCode errorCode = mmeNONE;
        ASSERT_TRUE(MessageManagerOf(*panel).WriteZona(1, errorCode, true, true, true)) << errorCode;
        zone.Prealarm = false;
        zone.PrealarmDuration_s = 0;
    }
    bool ChannelOpen() const { return PanelLinkParts(*panel).Channel().isOpen(); }
};

// The simulated panel started and the page opened on it.
class GeneralOptionsSim : public ::testing::Test
{
protected:
    void Start(const QStringList& simArguments = {})
    {
        sim = std::make_unique<OptionsSim>(simArguments);
        ASSERT_TRUE(sim->panels.sim().Started());
    }
    void StartAndOpen()
    {
        Start();
        sim->Open();
    }

    std::unique_ptr<OptionsSim> sim;
};

TEST_F(GeneralOptionsSim, SendAtExactly600WritesOptionsThenThresholdSetsAndOneWritingEnd)
{
    Start();
    sim->ProgramZonePrealarm(100);
    sim->Open();
    sim->RunCommand(sim->page.tbtnL2Download);

    EXPECT_EQ(sim->dialogs.Messages(), QStringList());
    EXPECT_EQ(sim->host.errors, QList<EmmErrorCode>());
    const QStringList journal = sim->JournalFromHere();
    const QStringList writes = JournalWrites(journal);
    ASSERT_GE(writes.size(), 3) << journal.join(u", ").toStdString();
    EXPECT_EQ(writes.first(), u"BLOCK 4"_s);
    EXPECT_EQ(writes.last(), u"END"_s);
    EXPECT_EQ(writes.count(u"END"_s), 1);
    for (qsizetype i = 1; i < writes.size() - 1; ++i)
        EXPECT_EQ(writes[i], u"BLOCK 20"_s);
    // Every read (the panel check and the zones' pre-alarm times) comes before the first write.
    EXPECT_TRUE(journal.lastIndexOf(QRegularExpression(u"^READ"_s)) < journal.indexOf(u"BLOCK 4"_s));
    EXPECT_TRUE(journal.contains(u"READ 2"_s));
    EXPECT_FALSE(sim->ChannelOpen());
    EXPECT_FALSE(sim->host.busy);
}

TEST_F(GeneralOptionsSim, SendIsRefusedWhenTheZonesOfThePanelMakeTheTotal650)
{
    Start();
    sim->ProgramZonePrealarm(150);
    sim->Open();
    sim->RunCommand(sim->page.tbtnL2Download);

    ASSERT_EQ(sim->dialogs.shown.size(), 1);
    EXPECT_EQ(sim->dialogs.shown.first().caption, u"Warning (EN54)"_s);
    EXPECT_EQ(sim->dialogs.Messages().first(),
              u"Zones Delays to Alarm are not aligned with the connected panel.\nImpossible to perform the requested "
              u"operation.\n\nTo solve the problem do one of the following:\n1. Send all zones to connected panel\n2. Reduce "
              u"panels delays in order to have a maximum total delay (investigation + max.delay to alarm + max.alarm) of 600s"_s);
    EXPECT_EQ(JournalWrites(sim->JournalFromHere()), QStringList());
    EXPECT_FALSE(sim->host.busy);
}

TEST_F(GeneralOptionsSim, AFailedWriteIsShownAndStillClosedByTheWritingEnd)
{
    StartAndOpen();
    sim->RunCommand(sim->page.tbtnL2Download, u"ErrorReply@0xBE04/4"_s);

    EXPECT_EQ(sim->host.errors.size(), 1);
    // The message manager ends the block run at the failed page; the page's own writing end
    // follows, as after every write step.
    const QStringList writes = JournalWrites(sim->JournalFromHere());
    ASSERT_FALSE(writes.isEmpty());
    EXPECT_EQ(writes.last(), u"END"_s);
    EXPECT_FALSE(writes.contains(u"BLOCK 20"_s));
    EXPECT_FALSE(sim->ChannelOpen());
}

TEST_F(GeneralOptionsSim, SendAdoptsThePanelsActiveLanguage)
{
    Start({u"--active-language"_s, u"1"_s});
    sim->panel->SetActiveLanguage(0);
    sim->Open();
    sim->page.tbtnL2Download->click();
    EXPECT_EQ(sim->panel->ActiveLanguage(), 1);
    EXPECT_EQ(sim->host.errors, QList<EmmErrorCode>());
}

TEST_F(GeneralOptionsSim, ReadBringsBackWhatWasSent)
{
    StartAndOpen();
    sim->page.seInvestigationTime->SetValue(123);
    sim->page.tbtnL2Download->click();
    ASSERT_EQ(sim->host.errors, QList<EmmErrorCode>());

    sim->panel->Options().InvestigationDelay = 5;
    sim->page.DataToForm();
    sim->RunCommand(sim->page.tbtnL1Upload);

    EXPECT_EQ(sim->host.errors, QList<EmmErrorCode>());
    EXPECT_EQ(sim->panel->Options().InvestigationDelay, 123);
    EXPECT_EQ(sim->page.seInvestigationTime->Value(), 123);
    const QStringList journal = sim->JournalFromHere();
    EXPECT_TRUE(journal.contains(u"READ 4"_s));
    EXPECT_TRUE(journal.contains(u"READ 20"_s));
    EXPECT_EQ(JournalWrites(journal), QStringList());
    EXPECT_FALSE(sim->host.busy);
}

TEST_F(GeneralOptionsSim, AReadRefusedAtTheThresholdSetsSkipsTheLanguageNames)
{
    StartAndOpen();
    sim->RunCommand(sim->page.tbtnL1Upload, u"ErrorReply@0xBE02/20"_s);

    EXPECT_EQ(sim->host.errors.size(), 1);
    const QStringList journal = sim->JournalFromHere();
    ASSERT_FALSE(journal.isEmpty());
    EXPECT_EQ(journal.last(), u"READ 20"_s);
    EXPECT_FALSE(sim->host.busy);
}

// A send stopped by the panel check or by the read of the panel's zone pre-alarm times writes
// nothing, not even a writing end; the model keeps the form's values, busy and progress are
// given back and real time is left alone.
TEST_F(GeneralOptionsSim, ASendStoppedBeforeTheWritesWritesNothing)
{
    StartAndOpen();
    ScriptedPoller poller;
    sim->host.UsePoller(poller);
    const struct {
        const char* what;
        const char* mode;
        EmmErrorCode error;
    } cases[] = {
        {"a failed panel check", "ErrorReply@0xBE01", mmeERROR_MESSAGE_RECEIVED},
        {"a failed zone pre-alarm read", "ErrorReply@0xBE02/2", mmeERROR_MESSAGE_RECEIVED},
    };
    for (const auto& c : cases) {
        sim->panels.sim().Control(u"clear"_s);
        sim->host.errors = {};
        sim->page.seInvestigationTime->SetValue(123);
        sim->RunCommand(sim->page.tbtnL2Download, QLatin1StringView(c.mode));
        EXPECT_EQ(sim->host.errors, QList<EmmErrorCode>{c.error}) << c.what;
        EXPECT_EQ(sim->dialogs.Messages(), QStringList()) << c.what;
        EXPECT_EQ(JournalWrites(sim->JournalFromHere()), QStringList()) << c.what;
        EXPECT_FALSE(sim->ChannelOpen()) << c.what;
        EXPECT_FALSE(sim->host.busy) << c.what;
        EXPECT_TRUE(sim->host.progress.isHidden()) << c.what;
        EXPECT_EQ(poller.commands, QStringList()) << c.what;
    }
}

// A tone, a volume and a beacon level chosen on the wall sounders' alarm row travel in the
// options page: byte 198 for the VRNO sounders (tone code 4 for "Temporal 4", bit 5 a volume
// above the lowest, bit 7 a lit beacon) and byte 206 for the QV112UOn sounders (tone code 4,
// bit 4 the volume, bit 5 the high beacon level, bit 7 a lit beacon); no flash at 1 Hz.
TEST_F(GeneralOptionsSim, SounderChoicesOnTheWallAlarmRowReachThePanel)
{
    Start();
    sim->panel->Options().SonavireSndAlarm = TSound{ESonavireTone_Type::stDUTCH_SLOW_WHOOP, 0, false, false, 0};
    sim->Open();
    TFrameSounderEvent& row = *sim->page.findChildren<TFrameSounderEvent*>().at(0);
    ASSERT_EQ(row.parentWidget(), static_cast<QWidget*>(sim->page.gbWallSounders));
    for (const auto& [combo, text] : {std::pair{row.cbbSounderTone, u"Temporal 4"_s}, std::pair{row.cbbBeaconIntensity, u"HI"_s}}) {
        const int item = combo->findText(text);
        combo->setCurrentIndex(item);
        emit combo->activated(item);
    }
    QTest::keyClick(row.trckbrSounderVolume, Qt::Key_End);
    sim->RunCommand(sim->page.tbtnL2Download);

    EXPECT_EQ(sim->host.errors, QList<EmmErrorCode>());
    EXPECT_EQ(sim->panel->Options().SonavireSndAlarm, (TSound{ESonavireTone_Type::stTEMPORAL_4, 1, true, false, 2}));
    const QByteArray page = sim->panels.sim().LastPageWritten(EqvProgrammingPage_Type::ppPANEL_OPTIONS);
    ASSERT_EQ(page.size(), 256);
    EXPECT_EQ(static_cast<quint8>(page[198]), 0xA4);
    EXPECT_EQ(static_cast<quint8>(page[206]), 0xB4);
    EXPECT_EQ(JournalWrites(sim->JournalFromHere()).value(0), u"BLOCK 4"_s);
}
}  // namespace
