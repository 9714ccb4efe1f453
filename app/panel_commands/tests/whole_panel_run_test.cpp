// The whole-panel read and send over a recording link: the order of the calls with their
// closing flags, the progress texts, the panel check with its offers, and which failures end
// a run and which are shown and skipped.
#include "app/installation_view/installation_progress.h"
#include "app/panel_commands/whole_panel_link.h"
#include "app/panel_commands/whole_panel_run.h"
#include "common/settings/qv_exception.h"
#include "panel_model/catalogue/cfg_db.h"
#include "panel_model/communicators/qv733_ip.h"
#include "panel_model/communicators/qv733_pstn.h"
#include "panel_model/panel/qv736p.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/app/installation_view_fixture.h"
#include "test_support/app/recording_link.h"
#include "test_support/app/scripted_messages.h"
#include "test_support/panel_model/panel_fixture.h"

#include <QLabel>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {
// The calls with each run of one operation shown as its first and last call and their count.
QString Summary(const QStringList& calls)
{
    // Each pass builds one line for the run of consecutive calls that share their first word, so
    // "ReadZona 1", "ReadZona 2", "ReadZona 3 close" become "ReadZona 1 .. ReadZona 3 close (3)".
    // That way an expected order can be written without listing every device, zone or output.
    QStringList lines;
    for (qsizetype i = 0; i < calls.size();) {
        // section(u' ', 0, 0) keeps the text before the first space, so a call without a space,
        // such as "VerifyCentrale", is its own operation.
        const QString op = calls[i].section(u' ', 0, 0);
        qsizetype end = i + 1;
        // Entries starting with "Error" are never merged, so two failures in a row stay as two
        // lines instead of hiding behind one.
        while (end < calls.size() && calls[end].section(u' ', 0, 0) == op && !op.startsWith(u"Error"))
            ++end;
        // A run of one call is printed unchanged, without a count or the " .. " joint.
        lines << (end - i > 1 ? calls[i] + QStringLiteral(" .. ") + calls[end - 1] + QStringLiteral(" (%1)").arg(end - i)
                              : calls[i]);
        // Moving i to end puts each call in exactly one summary line.
        i = end;
    }
    return lines.join(u'\n');
}

// A second-family panel that can take another firmware version (or fails to).
class ConvertiblePanel : public TQV736P
{
public:
    // Builds a TQV736P named "Panel" of variant pvQV736E from the given firmware configuration,
    // passing nullptr and 0 for the other arguments.
    explicit ConvertiblePanel(const TFirmwareCfg& configuration)
        : TQV736P(QStringLiteral("Panel"), nullptr, 0, Epanel_Variant::pvQV736E, configuration)
    {
    }
    bool CanConvertToFwVersion(const QString& newVersion) const override { return newVersion == u"1.16.0.0"; }
    // With failConversion set, the exception is thrown before convertedTo is written, so it stays
    // as it was. ExceptionInsideTheReadIsShownWithItsStage relies on that throw reaching the run.
    void ConvertToFwVersion(const QString& newVersion) override
    {
        if (failConversion)
            throw QvException(QStringLiteral("Conversion refused"));
        convertedTo = newVersion;
    }
    // Empty until a conversion succeeds; the check test clears it before each case so a value
    // cannot carry over.
    QString convertedTo;
    bool failConversion = false;
};

// Every Read or Send builds a fresh TWholePanelRun over the same link, progress, services and
// messages. Recorded calls, dialogs and failures therefore pile up across runs until a test clears
// them.
class WholePanelRun : public ::testing::Test
{
protected:
    // Sets the presence of both communicators before a run. The tests expect PSTN and IP pages to
    // be read or written only when their communicator is prtPRESENT_AND_ENABLED.
    void UseCommunicators(TQVPanel& panel, Epresence_Type pstn, Epresence_Type ip)
    {
        panel.CommunicatorPSTN()->Presence = pstn;
        panel.CommunicatorIP()->Presence = ip;
    }

    // SetWait gets a lambda that ignores its int argument, so whatever the run passes to it does
    // nothing here.
    bool Read(TQVPanel& panel)
    {
        TWholePanelRun run(panel, link, progress, &services.langMngr());
        run.SetWait([](int) {});
        // Returns the run's result. In PanelCheckAndItsOffers this result always matches whether
        // the pages were read.
        return run.LeggiTuttoDallaCentrale();
    }

    // Built the same way as Read, so a send sees the same link, progress and dialogs as a read
    // before it.
    bool Send(TQVPanel& panel)
    {
        TWholePanelRun run(panel, link, progress, &services.langMngr());
        run.SetWait([](int) {});
        return run.SendAllToPanel();
    }

    // Keeps only the message text of each dialog shown, in the order shown, so tests can compare
    // whole question sequences.
    QStringList Questions() const
    {
        QStringList questions;
        for (const MsgDlgRequest& request : messages.shown)
            questions << request.message;
        return questions;
    }

    PanelTestServices services;
    PanelList installation;
    TInstallationProgress progress;
    // Members are built in declaration order, so progress already exists when link is constructed
    // with it. The link uses it to record the progress text current at each call in progressAt.
    RecordingLink link{progress};
    // Answers the run's dialogs, either with the fixed answer or with the queued answers, and
    // records each request in shown.
    ScriptedMessages messages;
    using P = Epresence_Type;
};
} // namespace

// A second-family panel with both communicators enabled has one loop of 128 devices, 32 zones and
// 5 outputs.
TEST_F(WholePanelRun, ReadsEveryPageOfASecondFamilyPanelInOrder)
{
    TQVPanel& panel = installation.Add(NewSecondFamilyPanel());
    UseCommunicators(panel, P::prtPRESENT_AND_ENABLED, P::prtPRESENT_AND_ENABLED);
    messages.answer = MsgDlgBtn::Yes;

    // The single Yes answers the upload question, which is the only dialog expected on a clean
    // read.
    EXPECT_TRUE(Read(panel));
    // Only the last call of each page group carries "close". ReadVersioniTotale,
    // ReadRtLogicalLoopStatus and ReadPSTNAddressBookLabels never do, even though each is a group
    // of one.
    EXPECT_EQ(Summary(link.calls), u"CheckPanelAndVersion\n"
                                   u"ReadVersioniTotale\n"
                                   u"ReadOpzioniCentrale close\n"
                                   u"ReadSetSoglieNXB close\n"
                                   u"ReadPanelLanguagesNames close\n"
                                   u"ReadDispositivoLoop 0/1 .. ReadDispositivoLoop 0/128 close (128)\n"
                                   u"ReadRtLogicalLoopStatus 0\n"
                                   u"ReadZona 1 .. ReadZona 32 close (32)\n"
                                   u"ReadUscita 1 .. ReadUscita 5 close (5)\n"
                                   u"ReadDataOraCentrale close\n"
                                   u"ReadTabellaOraLegale close\n"
                                   u"ReadPSTNAddressBookLabels\n"
                                   u"ReadPSTNMessagesLabels close\n"
                                   u"ReadPSTNBridgedData close\n"
                                   u"ReadPSTNSiaCodes close\n"
                                   u"ReadPSTNCidCodes close\n"
                                   u"ReadPSTNPanelEventsTargets close\n"
                                   u"ReadPSTNPanelEventsMessages close\n"
                                   u"ReadIPEventsData close\n"
                                   u"ReadCommunicatorsPeriodicTestData close");
    EXPECT_EQ(Questions(), QStringList{QStringLiteral("Do you want to Upload all the configuration from the connected panel?")});
    EXPECT_EQ(messages.shown[0].caption, u"Confirmation");
    // The confirmation defaults to No, so a dialog dismissed without a choice does not start the
    // read.
    EXPECT_EQ(messages.shown[0].defaultButton, MsgDlgBtn::No);

    // Each expected text is the bold title, the page label and the step count, joined by "|".
    // General options, thresholds and languages count 1/3 to 3/3, while the dirty level keeps the
    // loop's 128/128.
    const QString bold = QStringLiteral("Reading All Configuration from Panel...");
    const std::pair<const char*, QString> progressAt[] = {
        {"ReadVersioniTotale", bold + QStringLiteral("|Reading Versions|1/1")},
        {"ReadOpzioniCentrale close", bold + QStringLiteral("|General Option Page|1/3")},
        {"ReadPanelLanguagesNames close", bold + QStringLiteral("|Languages on Panel|3/3")},
        {"ReadDispositivoLoop 0/5", bold + QStringLiteral("|Loop Device #5|5/128")},
        {"ReadRtLogicalLoopStatus 0", bold + QStringLiteral("|Logic Loop 1 Dirty level|128/128")},
        {"ReadZona 3", bold + QStringLiteral("|Zone #3|3/32")},
        {"ReadUscita 5 close", bold + QStringLiteral("|Output #5|5/5")},
        {"ReadTabellaOraLegale close", bold + QStringLiteral("|Daylight Saving Time Table|2/2")},
        {"ReadPSTNAddressBookLabels", bold + QStringLiteral("|PSTN Address Book Labels|1/7")},
        {"ReadPSTNPanelEventsMessages close", bold + QStringLiteral("|PSTN Voice Messages for Panel Events|7/7")},
        {"ReadIPEventsData close", bold + QStringLiteral("|IP Target Receivers for Panel Events|1/1")},
        {"ReadCommunicatorsPeriodicTestData close", bold + QStringLiteral("|Periodic Tests settings|1/2")},
    };
    for (const auto& [call, expected] : progressAt)
        EXPECT_EQ(link.progressAt[QString::fromLatin1(call)], expected) << call;
    // After the run, the first label still holds the title and the second shows "Done".
    EXPECT_EQ(progress.lblProgressInfo1->text(), bold);
    EXPECT_EQ(progress.lblProgressInfo2->text(), u"Done");
}

// A QV783 panel reads two logic loops of 250 devices each, 128 zones and 19 outputs. Each loop's
// dirty level comes right after its devices.
TEST_F(WholePanelRun, LogicLoopsOfTheFirstFamilyAreNamedByNumber)
{
    TQVPanel& panel = installation.Add(NewFirstFamilyPanel(Epanel_Variant::pvQV783));
    UseCommunicators(panel, P::prtPRESENT_AND_ENABLED, P::prtNOT_PRESENT);
    messages.answer = MsgDlgBtn::Yes;

    EXPECT_TRUE(Read(panel));
    const QString summary = Summary(link.calls);
    EXPECT_TRUE(summary.contains(u"ReadDispositivoLoop 0/1 .. ReadDispositivoLoop 0/250 close (250)\nReadRtLogicalLoopStatus 0\n"
                                 u"ReadDispositivoLoop 1/1 .. ReadDispositivoLoop 1/250 close (250)\nReadRtLogicalLoopStatus 1\n"
                                 u"ReadZona 1 .. ReadZona 128 close (128)\nReadUscita 1 .. ReadUscita 19 close (19)"))
        << summary.toStdString();
    // The IP events page is skipped because the IP communicator is prtNOT_PRESENT. The periodic
    // tests are still read last because PSTN is enabled.
    EXPECT_FALSE(summary.contains(u"ReadIPEventsData"));
    EXPECT_TRUE(summary.endsWith(u"ReadCommunicatorsPeriodicTestData close"));
    const QString bold = QStringLiteral("Reading All Configuration from Panel...");
    // The call names loops from 0, but the progress text names them from 1. Device 7 of loop index
    // 1 is shown as "Logic Loop 2 Device #7|7/250".
    EXPECT_EQ(link.progressAt[QStringLiteral("ReadDispositivoLoop 1/7")], bold + QStringLiteral("|Logic Loop 2 Device #7|7/250"));
}

TEST_F(WholePanelRun, ReadFailuresEitherEndTheRunOrAreShownAndSkipped)
{
    // Each case gives the call made to fail, whether the read then reports success, and the last
    // call expected before the error entry.
    struct Case {
        const char* failing;
        bool completes;
        const char* lastCall;
    };
    // Only a failure at the language names or at a dirty level lets the read finish. Every other
    // failure ends the run at the failing call.
    const Case cases[] = {
        {"ReadPanelLanguagesNames close", true, "ReadCommunicatorsPeriodicTestData close"},
        {"ReadRtLogicalLoopStatus 0", true, "ReadCommunicatorsPeriodicTestData close"},
        {"ReadVersioniTotale", false, "ReadVersioniTotale"},
        {"ReadSetSoglieNXB close", false, "ReadSetSoglieNXB close"},
        {"ReadDispositivoLoop 0/10", false, "ReadDispositivoLoop 0/10"},
        {"ReadZona 3", false, "ReadZona 3"},
        {"ReadUscita 19 close", false, "ReadUscita 19 close"},
        {"ReadDataOraCentrale close", false, "ReadDataOraCentrale close"},
        {"ReadPSTNSiaCodes close", false, "ReadPSTNSiaCodes close"},
        {"ReadCommunicatorsPeriodicTestData close", false, "ReadCommunicatorsPeriodicTestData close"},
    };
    // One panel serves every case; only the link's calls and failures are reset between reads.
    TQVPanel& panel = installation.Add(NewFirstFamilyPanel(Epanel_Variant::pvQV783));
    UseCommunicators(panel, P::prtPRESENT_AND_ENABLED, P::prtNOT_PRESENT);
    messages.answer = MsgDlgBtn::Yes;
    for (const Case& c : cases) {
        link.calls.clear();
        // Assigning a new map leaves exactly one failing call for each case.
        link.failures = {{QString::fromLatin1(c.failing), mmeTIMED_OUT}};
        EXPECT_EQ(Read(panel), c.completes) << c.failing;
        const qsizetype failed = link.calls.indexOf(QString::fromLatin1(c.failing));
        ASSERT_GE(failed, 0) << c.failing;
        // The link records an error entry immediately after the call it failed.
        EXPECT_EQ(link.calls.value(failed + 1), u"Error 3") << c.failing;
        // Exactly one error entry shows that the run neither retries the failed call nor fails
        // again later.
        EXPECT_EQ(link.calls.filter(QStringLiteral("Error")).size(), 1) << c.failing;
        const QString last = link.calls.back();
        // If the run stopped, the list ends with the error entry, so the call before it is
        // compared instead. For "ReadZona 3" the list ends "ReadZona 3", "Error 3".
        EXPECT_EQ(last == u"Error 3" ? link.calls[link.calls.size() - 2] : last, QString::fromLatin1(c.lastCall)) << c.failing;
    }
    // After a failing dirty level the second logic loop is still read.
    link.calls.clear();
    // The dirty level of loop index 0 fails, yet the devices of loop index 1 are still read up to
    // device 250.
    link.failures = {{QStringLiteral("ReadRtLogicalLoopStatus 0"), mmeTIMED_OUT}};
    Read(panel);
    EXPECT_TRUE(link.calls.contains(u"ReadDispositivoLoop 1/250 close"));
}

TEST_F(WholePanelRun, PanelCheckAndItsOffers)
{
    const TFirmwareCfg* configuration =
        CfgDb().PanelCfg(Epanel_Type::ptQV736).SearchFirmware(Epanel_Variant::pvQV736E, QStringLiteral("1.14.2.0"));
    auto& panel = static_cast<ConvertiblePanel&>(installation.Add(std::make_unique<ConvertiblePanel>(*configuration)));
    // Without communicators, the read ends before any PSTN or IP page.
    UseCommunicators(panel, P::prtNOT_PRESENT, P::prtNOT_PRESENT);
    const QString firmwareOffer = QStringLiteral("Do you want to update the configuration to the detected firmware version?");
    const QString idOffer = QStringLiteral("Do you want to update the configuration to the detected Panel ID?");
    const QString upload = QStringLiteral("Do you want to Upload all the configuration from the connected panel?");
    struct Case {
        const char* name;
        EmmErrorCode checkError;
        const char* detail;
        std::vector<MsgDlgBtn> answers;
        bool failReadPanelId;
        QStringList questions;
        bool readsPages;
        const char* convertedTo;
    };
    // A timeout asks nothing. Declining an offer stops the run, while accepting it leads on to the
    // upload question. A detail of "2.0.1" raises no offer, and a failed ReadPanelId stops after
    // the ID offer.
    const Case cases[] = {
        {"timeout", mmeTIMED_OUT, "", {}, false, {}, false, ""},
        {"old firmware, no", mmeWRONG_FIRMWARE_VERSION, "1.16.0", {MsgDlgBtn::No}, false, {firmwareOffer}, false, ""},
        {"old firmware, yes", mmeWRONG_FIRMWARE_VERSION, "1.16.0", {MsgDlgBtn::Yes, MsgDlgBtn::Yes}, false,
         {firmwareOffer, upload}, true, "1.16.0.0"},
        {"unknown firmware", mmeWRONG_FIRMWARE_VERSION, "2.0.1", {}, false, {}, false, ""},
        {"panel id, yes", mmeWRONG_PANEL_ID, "", {MsgDlgBtn::Yes, MsgDlgBtn::Yes}, false, {idOffer, upload}, true, ""},
        {"panel id, no", mmeWRONG_PANEL_ID, "", {MsgDlgBtn::No}, false, {idOffer}, false, ""},
        {"panel id unreadable", mmeWRONG_PANEL_ID, "", {MsgDlgBtn::Yes}, true, {idOffer}, false, ""},
        {"upload refused", mmeNONE, "", {MsgDlgBtn::No}, false, {upload}, false, ""},
    };
    for (const Case& c : cases) {
        link.calls.clear();
        link.failures.clear();
        // The check fails only when a code is given, so "upload refused" passes the check and
        // reaches the upload question.
        if (c.checkError != mmeNONE)
            link.failures[QStringLiteral("CheckPanelAndVersion")] = c.checkError;
        if (c.failReadPanelId)
            link.failures[QStringLiteral("ReadPanelId")] = mmeTIMED_OUT;
        link.detail = QString::fromLatin1(c.detail);
        messages.shown.clear();
        // Queued answers are consumed in order, and each case queues one answer per question it
        // expects.
        messages.queued.assign(c.answers.begin(), c.answers.end());
        panel.convertedTo.clear();

        // The run reports success exactly in the cases where it goes on to read the pages.
        EXPECT_EQ(Read(panel), c.readsPages) << c.name;
        EXPECT_EQ(Questions(), c.questions) << c.name;
        EXPECT_EQ(link.calls.contains(u"ReadVersioniTotale"), c.readsPages) << c.name;
        EXPECT_EQ(panel.convertedTo, QString::fromLatin1(c.convertedTo)) << c.name;
        // CheckPanelAndVersion is always the first call, so its error entry is the second.
        if (c.checkError != mmeNONE) {
            EXPECT_EQ(link.calls.value(1), QStringLiteral("Error %1").arg(c.checkError)) << c.name;
        }
        // ReadPanelId is called only after the ID offer is accepted. The && stops before
        // answers.front() in cases whose answers are empty, such as "timeout".
        EXPECT_EQ(link.calls.contains(u"ReadPanelId"), c.checkError == mmeWRONG_PANEL_ID && c.answers.front() == MsgDlgBtn::Yes)
            << c.name;
    }
}

// The Yes accepts the firmware offer, and the conversion then throws inside the read.
TEST_F(WholePanelRun, ExceptionInsideTheReadIsShownWithItsStage)
{
    const TFirmwareCfg* configuration =
        CfgDb().PanelCfg(Epanel_Type::ptQV736).SearchFirmware(Epanel_Variant::pvQV736E, QStringLiteral("1.14.2.0"));
    auto& panel = static_cast<ConvertiblePanel&>(installation.Add(std::make_unique<ConvertiblePanel>(*configuration)));
    // The conversion offer is shown first, so the exception's report is the second dialog.
    panel.failConversion = true;
    link.failures[QStringLiteral("CheckPanelAndVersion")] = mmeWRONG_FIRMWARE_VERSION;
    link.detail = QStringLiteral("1.16.0");
    messages.answer = MsgDlgBtn::Yes;

    EXPECT_FALSE(Read(panel));
    ASSERT_EQ(messages.shown.size(), 2u);
    // The report carries the exception type and message, then a stage line naming
    // TFrameInstallation.LeggiTuttoDallaCentrale with 0.
    EXPECT_EQ(messages.shown[1].message, u"QvException Exception Occurred: with message: Conversion refused\nStack Trace:\n\n"
                                         u"TFrameInstallation.LeggiTuttoDallaCentrale [0]");
}

// The calls are not cleared between the read and the send, so one list covers both runs.
TEST_F(WholePanelRun, CommunicatorsPresentButNotEnabledAreNeitherReadNorWritten)
{
    TQVPanel& panel = installation.Add(NewSecondFamilyPanel());
    // A PSTN communicator that is present but not enabled gets no PSTN pages and no periodic
    // tests. The PSTN boards transfer is also skipped on the send.
    UseCommunicators(panel, P::prtPRESENT_NOT_ENABLED, P::prtNOT_PRESENT);
    messages.answer = MsgDlgBtn::Yes;
    EXPECT_TRUE(Read(panel));
    EXPECT_TRUE(Send(panel));
    EXPECT_TRUE(link.calls.filter(QStringLiteral("PSTN")).isEmpty()) << link.calls.join(u',').toStdString();
    EXPECT_TRUE(link.calls.filter(QStringLiteral("PeriodicTest")).isEmpty());
    EXPECT_TRUE(link.calls.filter(QStringLiteral("SendStartPeripheralProgramming")).isEmpty());
}

// The send checks the panel and verifies it, writes every page, ends the writing, and then starts
// the PSTN boards transfer with "close".
TEST_F(WholePanelRun, SendsEveryPageThenEndsTheWriting)
{
    TQVPanel& panel = installation.Add(NewSecondFamilyPanel());
    UseCommunicators(panel, P::prtPRESENT_AND_ENABLED, P::prtPRESENT_AND_ENABLED);
    messages.answer = MsgDlgBtn::Yes;

    EXPECT_TRUE(Send(panel));
    // Writes carry no close flag. Each loop device, zone and output is its own call, as the counts
    // show.
    EXPECT_EQ(Summary(link.calls), u"CheckPanelAndVersion\n"
                                   u"VerifyCentrale\n"
                                   u"WriteOpzioniCentrale\n"
                                   u"WriteSetSoglieNXB\n"
                                   u"WriteDispositivoLoop 0/1 .. WriteDispositivoLoop 0/128 (128)\n"
                                   u"WriteZona 1 .. WriteZona 32 (32)\n"
                                   u"WriteUscita 1 .. WriteUscita 5 (5)\n"
                                   u"WriteTabellaOraLegale\n"
                                   u"WritePSTNAddressBookLabels\n"
                                   u"WritePSTNMessagesLabels\n"
                                   u"WritePSTNBridgedData\n"
                                   u"WritePSTNSiaCodes\n"
                                   u"WritePSTNCidCodes\n"
                                   u"WritePSTNPanelEventsTargets\n"
                                   u"WritePSTNPanelEventsMessages\n"
                                   u"WriteIPEventsData\n"
                                   u"WriteCommunicatorsPeriodicTestData\n"
                                   u"SendEndWriting\n"
                                   u"SendStartPeripheralProgramming close");
    EXPECT_EQ(Questions(), QStringList{QStringLiteral("Do you want to send all the configuration to the panel?")});
    // Progress texts on a send use the "Writing All Configuration To Panel: " title. General
    // options count as 1/2.
    const QString bold = QStringLiteral("Writing All Configuration To Panel: ");
    const std::pair<const char*, QString> progressAt[] = {
        {"WriteOpzioniCentrale", bold + QStringLiteral("|General options|1/2")},
        {"WriteDispositivoLoop 0/9", bold + QStringLiteral("|Device #9|9/128")},
        {"WriteZona 4", bold + QStringLiteral("|Zone #4|4/32")},
        {"WriteUscita 2", bold + QStringLiteral("|Output #2|2/5")},
        {"WriteTabellaOraLegale", bold + QStringLiteral("|Writing Daylight Saving Time Table|1/1")},
        {"SendStartPeripheralProgramming close", bold + QStringLiteral("|Transferring PSTN Internal Data..|1/1")},
    };
    for (const auto& [call, expected] : progressAt)
        EXPECT_EQ(link.progressAt[QString::fromLatin1(call)], expected) << call;
}

// The same QV783 panel with PSTN enabled is sent once for each case.
TEST_F(WholePanelRun, SendFailuresEndTheRunExceptThePstnBoardsTransfer)
{
    TQVPanel& panel = installation.Add(NewFirstFamilyPanel(Epanel_Variant::pvQV783));
    UseCommunicators(panel, P::prtPRESENT_AND_ENABLED, P::prtNOT_PRESENT);
    messages.answer = MsgDlgBtn::Yes;
    struct Case {
        const char* failing;
        EmmErrorCode code;
        bool completes;
        bool endsWriting;
    };
    // A failed PSTN boards transfer is reported yet still counts as success, because
    // SendEndWriting was already sent before it. A failed SendEndWriting is reached but ends the
    // run, and every other failure stops before the writing ends.
    const Case cases[] = {
        {"SendStartPeripheralProgramming close", mmeTIMED_OUT, true, true},
        {"VerifyCentrale", mmeTIMED_OUT, false, false},
        {"WriteDispositivoLoop 1/3", mmeNACK_RECEIVED, false, false},
        {"WriteZona 3", mmeTIMED_OUT, false, false},
        {"WritePSTNCidCodes", mmeTIMED_OUT, false, false},
        {"SendEndWriting", mmeTIMED_OUT, false, true},
        {"CheckPanelAndVersion", mmeWRONG_PANEL_ID, false, false},
    };
    for (const Case& c : cases) {
        link.calls.clear();
        link.failures = {{QString::fromLatin1(c.failing), c.code}};
        messages.shown.clear();
        EXPECT_EQ(Send(panel), c.completes) << c.failing;
        const qsizetype failed = link.calls.indexOf(QString::fromLatin1(c.failing));
        ASSERT_GE(failed, 0) << c.failing;
        // The error entry carries the injected code's number, whether it is a timeout or a NACK.
        EXPECT_EQ(link.calls.value(failed + 1), QStringLiteral("Error %1").arg(c.code)) << c.failing;
        EXPECT_EQ(link.calls.contains(u"SendEndWriting"), c.endsWriting) << c.failing;
        // A send never calls ReadPanelId, not even when the check reports mmeWRONG_PANEL_ID.
        EXPECT_FALSE(link.calls.contains(u"ReadPanelId")) << c.failing;
    }
}

// VerifyCentrale reports mmeWRONG_ACTIVE_LANGUAGE with language 3 from the link. The panel is
// expected to end with active language 1, and no error entry is recorded.
TEST_F(WholePanelRun, SendAdoptsThePanelsActiveLanguage)
{
    TQVPanel& panel = installation.Add(NewSecondFamilyPanel());
    UseCommunicators(panel, P::prtNOT_PRESENT, P::prtNOT_PRESENT);
    panel.SetActiveLanguage(0);
    link.failures[QStringLiteral("VerifyCentrale")] = mmeWRONG_ACTIVE_LANGUAGE;
    link.reportedLanguage = 3;
    messages.answer = MsgDlgBtn::Yes;

    EXPECT_TRUE(Send(panel));
    EXPECT_EQ(panel.ActiveLanguage(), 1);
    EXPECT_TRUE(link.calls.filter(QStringLiteral("Error")).isEmpty());
    // With neither communicator present, nothing follows SendEndWriting.
    EXPECT_EQ(link.calls.back(), u"SendEndWriting");
}

// After each read the link holds one epilogue. It is empty when the read goes on past a failure.
TEST_F(WholePanelRun, AReadThatStopsSaysWhereAndWhatTheInstallationHolds)
{
    TQVPanel& panel = installation.Add(NewSecondFamilyPanel());
    messages.answer = MsgDlgBtn::Yes;
    struct Case {
        const char* failing;
        const char* epilogue;
    };
    // A failure at the first page says nothing was read. A failure at device 68 names device 67 as
    // the last thing kept.
    const Case cases[] = {
        {"ReadVersioniTotale", "Global Read stopped at: Reading Versions.\nNothing was read into the installation."},
        {"ReadDispositivoLoop 0/68",
         "Global Read stopped at: Loop Device #68.\nThe installation holds what was read up to: Loop Device #67\n"
         "The rest of the installation is as it was before the read."},
        {"ReadPanelLanguagesNames close", ""},  // shown, and the read goes on
    };
    for (const Case& c : cases) {
        link.calls.clear();
        link.epilogues.clear();
        link.failures = {{QString::fromLatin1(c.failing), mmeTIMED_OUT}};
        Read(panel);
        // Comparing the whole list also checks that each read adds exactly one epilogue.
        EXPECT_EQ(link.epilogues, QStringList{QString::fromUtf8(c.epilogue)}) << c.failing;
    }
}

TEST_F(WholePanelRun, NamesTheDevicesTheLoopsDidNotAllowAndReadsOn)
{
    TQVPanel& panel = installation.Add(NewSecondFamilyPanel());
    messages.answer = MsgDlgBtn::Yes;
    // Each skip ties a loop-device call to a loop index and an address. Here both are on loop
    // index 0.
    link.skips = {{QStringLiteral("ReadDispositivoLoop 0/5"), {0, 5}}, {QStringLiteral("ReadDispositivoLoop 0/9"), {0, 9}}};
    // Refused devices do not make the read fail.
    EXPECT_TRUE(Read(panel));
    QStringList warnings;
    for (const MsgDlgRequest& shown : messages.shown) {
        if (shown.kind == MsgDlgType::Warning)
            warnings << shown.message;
    }
    // Both skipped addresses appear in one warning, grouped under loop index 0 and shown as "Logic
    // Loop 1".
    EXPECT_EQ(warnings, QStringList{QStringLiteral("Devices of models not allowed on their loop were not read; the "
                                                   "installation keeps its own at these addresses:\n"
                                                   "Logic Loop 1: Device #5, Device #9")});
    // The read goes on to the zones after the loop with refused devices.
    EXPECT_TRUE(link.calls.contains(u"ReadZona 1"));
}
