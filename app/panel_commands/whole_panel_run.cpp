/*
 * Drives the whole-panel read and send page by page through IWholePanelLink, advancing the
 * installation's progress bar before each call. Step records the text of the step under way. Call
 * copies that text into lastDone_ on success, so a read that fails can say where it stopped and
 * what it kept. stage_ counts how far a read came and is named in the message of a caught
 * exception. Each section resets the bar to its own count of steps, and a read's last call of a
 * section usually asks the link to close the channel.
 */
#include "app/panel_commands/whole_panel_run.h"

#include "app/installation_view/installation_progress.h"
#include "app/panel_commands/whole_panel_link.h"
#include "common/presentation/translated_message_dlg.h"
#include "common/settings/version_number.h"
#include "common/text/language_mngr.h"
#include "common/text/translated.h"
#include "common/xml/class_name.h"
#include "panel_model/communicators/qv733_ip.h"
#include "panel_model/communicators/qv733_pstn.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/panel/qv_panel.h"

#include <QEventLoop>
#include <QTimer>
#include <exception>

namespace {
using Op = EWholePanelOp;

// This pause follows the "Done" step of either run, before the run returns true.
constexpr int kDoneWait_ms = 1000;

// One communicator page: its progress text, translated when shown, and the read and the write
// operations that exchange it.
struct CommunicatorStep {
    const char* text;
    Op read;
    Op write;
};

// The PSTN communicator's pages, in the order of both runs.
constexpr CommunicatorStep kPstnSteps[] = {
    {"PSTN Address Book Labels", Op::opReadPSTNAddressBookLabels, Op::opWritePSTNAddressBookLabels},
    {"PSTN Message Labels", Op::opReadPSTNMessagesLabels, Op::opWritePSTNMessagesLabels},
    {"PSTN Internal settings", Op::opReadPSTNBridgedData, Op::opWritePSTNBridgedData},
    {"SIA Codes for Panel Events", Op::opReadPSTNSiaCodes, Op::opWritePSTNSiaCodes},
    {"C-ID Codes for Panel Events", Op::opReadPSTNCidCodes, Op::opWritePSTNCidCodes},
    {"PSTN Target Numbers for Panel Events", Op::opReadPSTNPanelEventsTargets, Op::opWritePSTNPanelEventsTargets},
    {"PSTN Voice Messages for Panel Events", Op::opReadPSTNPanelEventsMessages, Op::opWritePSTNPanelEventsMessages},
};

// A missing communicator counts as not in use, and so does one whose presence is anything other
// than present and enabled.
bool PresentAndEnabled(const TPanelCommunicator* communicator)
{
    return communicator != nullptr && communicator->Presence == Epresence_Type::prtPRESENT_AND_ENABLED;
}

QString Number(int value)
{
    return QString::number(value);
}
} // namespace

// A local event loop runs until the single-shot timer quits it, so the window keeps painting and
// handling events while this call blocks. The loop is the timer's context object.
void WaitWhilePainting(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

TWholePanelRun::TWholePanelRun(TQVPanel& panel, IWholePanelLink& link, TInstallationProgress& progress,
                               const TlanguageMngr* language)
    : panel_(panel), link_(link), progress_(progress), language_(language),
      wait_(WaitWhilePainting)
{
}

QString TWholePanelRun::Tr(const char* english) const
{
    return ::Tr(language_, english);
}

// A val of 0 changes only the texts. An empty normal text leaves step_ as it was, so a bare
// heading change such as Step(0, bold) keeps the step that a failure would name.
void TWholePanelRun::Step(int val, const QString& bold, const QString& normal)
{
    progress_.IncrementPb(val, bold, normal);
    if (!normal.isEmpty())
        step_ = normal;
}

// The link reports the error code by reference. On failure the read-stopped text is added only
// while reading_ is set, so a send shows the bare error.
bool TWholePanelRun::Call(EWholePanelOp op, int index, int address, bool close)
{
    EmmErrorCode errorCode = mmeNONE;
    if (link_.Execute({op, index, address, close}, errorCode)) {
        lastDone_ = step_;
        return true;
    }
    link_.ShowErrorMessageDialog(errorCode, reading_ ? ReadStoppedText() : QString());
    return false;
}

// Unlike Call, this neither updates lastDone_ nor adds where the read stopped, and the caller
// never learns of the failure.
void TWholePanelRun::CallGoingOn(EWholePanelOp op, int index, bool close)
{
    EmmErrorCode errorCode = mmeNONE;
    if (!link_.Execute({op, index, 0, close}, errorCode))
        link_.ShowErrorMessageDialog(errorCode);
}

// Suppose a read fails on "Zone #3" after "Zone #2" succeeded: the text says it stopped at Zone #3
// and holds what was read up to Zone #2. If it fails on "Reading Versions", lastDone_ is still
// empty and the text says nothing was read.
QString TWholePanelRun::ReadStoppedText() const
{
    const QString stopped = QStringLiteral("Global Read stopped at") + QStringLiteral(": ") + step_ + u'.';
    if (lastDone_.isEmpty())
        return stopped + u'\n' + QStringLiteral("Nothing was read into the installation.");
    return stopped + u'\n' + QStringLiteral("The installation holds what was read up to") + QStringLiteral(": ") + lastDone_ + u'\n' +
           QStringLiteral("The rest of the installation is as it was before the read.");
}

// The list is taken from the link, which empties it. Each change of logic loop starts a new line
// numbered from 1, and devices within a run of the same loop are joined by commas. For example,
// {0,5},{0,9},{1,2} gives "Logic Loop 1: Device #5, Device #9" and then "Logic Loop 2: Device #2".
void TWholePanelRun::ShowSkippedDevices()
{
    const QList<SSkippedLoopDevice> skipped = link_.TakeSkippedLoopDevices();
    if (skipped.isEmpty())
        return;
    QString text = QStringLiteral("Devices of models not allowed on their loop were not read; the installation keeps "
                                  "its own at these addresses:");
    // -1 is below any logic loop (they are numbered from 0), so the first device opens a line.
    int loop = -1;
    for (const SSkippedLoopDevice& device : skipped) {
        if (device.logicLoop != loop) {
            loop = device.logicLoop;
            text += u'\n' + QStringLiteral("Logic Loop ") + Number(loop + 1) + QStringLiteral(": ");
        } else {
            text += QStringLiteral(", ");
        }
        text += QStringLiteral("Device #") + Number(device.address);
    }
    TranslatedMessageDlg(MsgDlgType::Warning, Tr("Warning"), text, {MsgDlgBtn::OK}, MsgDlgBtn::OK, language_);
}

// No is the default button; only an explicit Yes returns true.
bool TWholePanelRun::Ask(const char* question) const
{
    return TranslatedMessageDlg(MsgDlgType::Confirmation, Tr("Confirmation"), Tr(question), {MsgDlgBtn::Yes, MsgDlgBtn::No},
                                MsgDlgBtn::No, language_) == ModalResult::Yes;
}

bool TWholePanelRun::PstnInUse() const
{
    return PresentAndEnabled(panel_.CommunicatorPSTN());
}

bool TWholePanelRun::IpInUse() const
{
    return PresentAndEnabled(panel_.CommunicatorIP());
}

// The check is one step of the bar. On a mismatch the error is shown first, then the model may be
// adapted. A wrong firmware version converts the panel to the reported version if the panel can
// convert to it and the user agrees. A wrong panel ID, offered only when offerPanelId is true,
// re-reads the panel ID. Any other error, a refusal, or a failed ID read gives false.
bool TWholePanelRun::CheckPanel(bool offerPanelId)
{
    Step(1, Tr("Verifying Connected Panel") + QStringLiteral("..."));
    EmmErrorCode errorCode = mmeNONE;
    if (link_.CheckPanelAndVersion(errorCode))
        return true;
    link_.ShowErrorMessageDialog(errorCode);
    if (errorCode == mmeWRONG_FIRMWARE_VERSION) {
        TVersionNumber reported;
        // The failure detail holds the panel's version; it is reformatted with dots before the
        // model is asked whether it can convert to it.
        reported.FromString(link_.LastAdditionalErrorInfo());
        const QString version = reported.AsString(u'.');
        if (!panel_.CanConvertToFwVersion(version) ||
            !Ask("Do you want to update the configuration to the detected firmware version?"))
            return false;
        panel_.ConvertToFwVersion(version);
        return true;
    }
    if (errorCode == mmeWRONG_PANEL_ID && offerPanelId) {
        if (!Ask("Do you want to update the configuration to the detected Panel ID?"))
            return false;
        if (link_.ReadPanelId(errorCode))
            return true;
        link_.ShowErrorMessageDialog(errorCode);
    }
    return false;
}

// stage_ is reset so that an exception message names the stage reached in this run.
bool TWholePanelRun::LeggiTuttoDallaCentrale()
{
    stage_ = 0;
    try {
        // Only std::exception and its subclasses are caught here; anything else passes on to the
        // caller.
        return ReadAll();
    } catch (const std::exception& error) {
        // Shown as a plain message; the caller's clean-up still runs.
        const QString text = QString::fromUtf8(error.what());
        // The text is built from untranslated parts and no language manager is passed; the stage
        // number ends the message.
        TranslatedMessageDlg(MsgDlgType::Custom, QString(),
                             ClassNameOf(typeid(error)) + QStringLiteral(" Exception Occurred: with message: ") + text +
                                 QStringLiteral("\nStack Trace:\n\nTFrameInstallation.LeggiTuttoDallaCentrale [") +
                                 Number(stage_) + u']',
                             {MsgDlgBtn::OK}, MsgDlgBtn::OK, nullptr);
        return false;
    }
}

bool TWholePanelRun::ReadAll()
{
    const QString bold = Tr("Reading All Configuration from Panel") + QStringLiteral("...");
    if (!CheckPanel(true))
        return false;
    stage_ = 1;
    if (!Ask("Do you want to Upload all the configuration from the connected panel?"))
        return false;
    // From here on, a failing call's error box says where the read stopped. Errors from the panel
    // check before this point are shown bare.
    reading_ = true;

    stage_ = 2;
    // Each section resets the bar to the number of its Step(1) calls, here 1 for the versions.
    progress_.ResetPb(1);
    Step(1, bold, Tr("Reading Versions"));
    if (!Call(Op::opReadVersioniTotale))
        return false;

    stage_ = 3;
    // This section has 3 steps: options, thresholds and languages. Step(0, bold) only changes the
    // heading.
    progress_.ResetPb(3);
    Step(0, bold);
    Step(1, {}, Tr("General Option Page"));
    if (!Call(Op::opReadOpzioniCentrale, 0, 0, true))
        return false;
    stage_ = 4;
    Step(1, {}, Tr("NXB Thresholds Page"));
    if (!Call(Op::opReadSetSoglieNXB, 0, 0, true))
        return false;
    stage_ = 5;
    Step(1, {}, Tr("Languages on Panel"));
    // A failed language-name read is shown and the read goes on; lastDone_ stays at the thresholds
    // page.
    CallGoingOn(Op::opReadPanelLanguagesNames, 0, true);

    link_.TakeSkippedLoopDevices();  // none of this run's so far
    const bool loopsRead = ReadLoops(bold);
    // The skipped devices are shown whether or not the loops were all read, before a loop failure
    // returns false.
    ShowSkippedDevices();
    if (!loopsRead)
        return false;

    stage_ = 10;
    const int zones = panel_.ZONES_NUM();
    progress_.ResetPb(zones);
    Step(0, bold, Tr("Reading Zones"));
    for (int zone = 1; zone <= zones; ++zone) {
        Step(1, {}, QStringLiteral("Zone #") + Number(zone));
        // Only the last zone asks for the channel to close, so the zone reads before it share the
        // channel.
        if (!Call(Op::opReadZona, zone, 0, zone == zones))
            return false;
    }

    stage_ = 11;
    // Outputs are read from 1, so the count is OUTPUTS_NUM minus one. For example, 8 outputs give
    // reads 1 to 7 and a bar of 7 steps.
    const int lastOutput = panel_.OUTPUTS_NUM() - 1;
    progress_.ResetPb(lastOutput);
    Step(0, bold, Tr("Reading Panel Outputs"));
    for (int output = 1; output <= lastOutput; ++output) {
        Step(1, {}, QStringLiteral("Output #") + Number(output));
        if (!Call(Op::opReadUscita, output, 0, output == lastOutput))
            return false;
    }

    stage_ = 12;
    progress_.ResetPb(2);
    Step(1, bold, Tr("Current Date and Time"));
    if (!Call(Op::opReadDataOraCentrale, 0, 0, true))
        return false;
    stage_ = 13;
    Step(1, {}, Tr("Daylight Saving Time Table"));
    if (!Call(Op::opReadTabellaOraLegale, 0, 0, true))
        return false;

    if (!ReadCommunicators(bold))
        return false;

    stage_ = 24;
    progress_.ResetPb(1);
    Step(1, bold, Tr("Done"));
    wait_(kDoneWait_ms);
    return true;
}

bool TWholePanelRun::ReadLoops(const QString& bold)
{
    const int loops = panel_.LOGICAL_LOOPS_NUM();
    for (int loop = 0; loop < loops; ++loop) {
        // stage_ is 6 for the first loop and 7 for later ones. It becomes 8 while the loop's
        // devices are read and 9 for its dirty level.
        stage_ = loop == 0 ? 6 : 7;
        // Each logic loop has its own device count, so the bar is reset per loop. The device at
        // the last address asks for the channel to close.
        const int devices = panel_.GetQvLogicLoop(static_cast<quint8>(loop))->MAX_DEVICES_NUM();
        progress_.ResetPb(devices);
        // With one logic loop the heading is the plain "Reading Loops ". With more, it names the
        // loop, for example "Reading Loop 2" for index 1.
        Step(0, bold, loops == 1 ? QStringLiteral("Reading Loops ") : QStringLiteral("Reading Loop ") + Number(loop + 1));
        stage_ = 8;
        for (int address = 1; address <= devices; ++address) {
            Step(1, {},
                 loops == 1 ? QStringLiteral("Loop Device #") + Number(address)
                            : QStringLiteral("Logic Loop ") + Number(loop + 1) + QStringLiteral(" Device #") + Number(address));
            if (!Call(Op::opReadDispositivoLoop, loop, address, address == devices))
                return false;
        }
        stage_ = 9;
        Step(1, {}, QStringLiteral("Logic Loop ") + Number(loop + 1) + QStringLiteral(" Dirty level"));
        // The dirty level is read after the loop's devices. A failure here is shown and the read
        // moves on to the next loop.
        CallGoingOn(Op::opReadRtLogicalLoopStatus, loop);
    }
    return true;
}

bool TWholePanelRun::ReadCommunicators(const QString& bold)
{
    // The PSTN pages are read when the PSTN communicator is in use, the IP page when the IP one
    // is, and the periodic tests when either is.
    const bool pstn = PstnInUse();
    const bool ip = IpInUse();
    if (pstn) {
        progress_.ResetPb(static_cast<int>(std::size(kPstnSteps)));
        // Stages 14 to 20 number the seven PSTN pages in table order.
        int stage = 14;
        bool first = true;
        for (const CommunicatorStep& step : kPstnSteps) {
            stage_ = stage++;
            // Only the first PSTN page carries the section heading.
            Step(1, first ? bold : QString(), Tr(step.text));
            // The address-book labels leave the channel open for the pages that follow.
            if (!Call(step.read, 0, 0, !first))
                return false;
            first = false;
        }
    }
    if (ip) {
        stage_ = 21;
        progress_.ResetPb(1);
        Step(1, bold, Tr("IP Target Receivers for Panel Events"));
        if (!Call(Op::opReadIPEventsData, 0, 0, true))
            return false;
    }
    if (pstn || ip) {
        stage_ = 22;
        progress_.ResetPb(2);
        Step(0, bold);
        Step(1, {}, Tr("Periodic Tests settings"));
        if (!Call(Op::opReadCommunicatorsPeriodicTestData, 0, 0, true))
            return false;
        stage_ = 23;
        // This last step makes no call. On a QV736 its text is empty, and Step then leaves step_
        // unchanged.
        Step(1, {}, panel_.PanelType() == Epanel_Type::ptQV736 ? QString() : Tr("PSTN Network Events"));
    }
    return true;
}

bool TWholePanelRun::SendAllToPanel()
{
    // The send never offers to re-read the panel ID, so a wrong panel ID ends it.
    if (!CheckPanel(false))
        return false;
    if (!Ask("Do you want to send all the configuration to the panel?"))
        return false;

    Step(0, {}, Tr("Reading Active Language"));
    EmmErrorCode errorCode = mmeNONE;
    quint8 activeLanguage = 0;
    // The send goes on after mmeWRONG_ACTIVE_LANGUAGE, and the model takes the panel's language,
    // keeping only its lowest bit (3 gives 1). Any other failure is shown and ends the send.
    if (!link_.VerifyCentrale(errorCode, activeLanguage)) {
        if (errorCode != mmeWRONG_ACTIVE_LANGUAGE) {
            link_.ShowErrorMessageDialog(errorCode);
            return false;
        }
        // The panel shows one of its two languages: its choice wins.
        panel_.SetActiveLanguage(activeLanguage & 1);
    }
    return SendAll();
}

bool TWholePanelRun::SendAll()
{
    // No page write here asks for the channel to close; the PSTN board transfer is the only call
    // in the send that does.
    const QString bold = Tr("Writing All Configuration To Panel") + QStringLiteral(": ");
    progress_.ResetPb(2);
    Step(1, bold, Tr("General options"));
    if (!Call(Op::opWriteOpzioniCentrale))
        return false;
    Step(1, {}, Tr("NXB thresholds sets"));
    if (!Call(Op::opWriteSetSoglieNXB))
        return false;

    const int loops = panel_.LOGICAL_LOOPS_NUM();
    for (int loop = 0; loop < loops; ++loop) {
        const int devices = panel_.GetQvLogicLoop(static_cast<quint8>(loop))->MAX_DEVICES_NUM();
        progress_.ResetPb(devices);
        // With one logic loop the heading is "Writing Loops " and the devices are "Device #n".
        // With several, they read "Writing Logic Loop 2" and "Logic Loop 2 Device #n".
        Step(0, bold, loops == 1 ? Tr("Writing Loops") + u' ' : Tr("Writing Logic Loop") + u' ' + Number(loop + 1));
        const QString devicePrefix =
            loops == 1 ? Tr("Device") : Tr("Logic Loop") + u' ' + Number(loop + 1) + u' ' + Tr("Device");
        for (int address = 1; address <= devices; ++address) {
            Step(1, {}, devicePrefix + QStringLiteral(" #") + Number(address));
            if (!Call(Op::opWriteDispositivoLoop, loop, address))
                return false;
        }
    }

    const int zones = panel_.ZONES_NUM();
    progress_.ResetPb(zones);
    Step(0, bold, Tr("Writing Zones"));
    for (int zone = 1; zone <= zones; ++zone) {
        Step(1, {}, Tr("Zone") + QStringLiteral(" #") + Number(zone));
        if (!Call(Op::opWriteZona, zone))
            return false;
    }

    // As in the read, outputs start at 1, so OUTPUTS_NUM minus one are written.
    const int lastOutput = panel_.OUTPUTS_NUM() - 1;
    progress_.ResetPb(lastOutput);
    Step(0, bold, Tr("Writing Outputs"));
    for (int output = 1; output <= lastOutput; ++output) {
        Step(1, {}, Tr("Output") + QStringLiteral(" #") + Number(output));
        if (!Call(Op::opWriteUscita, output))
            return false;
    }

    progress_.ResetPb(1);
    Step(1, bold, Tr("Writing Daylight Saving Time Table"));
    if (!Call(Op::opWriteTabellaOraLegale))
        return false;

    bool pstnWritten = false;
    if (!WriteCommunicators(bold, pstnWritten))
        return false;
    // One writing end closes every page written before it. It comes after the communicators and
    // before the PSTN board transfer.
    if (!Call(Op::opSendEndWriting))
        return false;
    // The board transfer follows only when the PSTN internal-settings page was written; a failure
    // in it is shown and the send still ends with "Done".
    if (pstnWritten && PstnInUse()) {
        progress_.ResetPb(1);
        Step(1, bold, Tr("Transferring PSTN Internal Data") + QStringLiteral(".."));
        CallGoingOn(Op::opSendStartPeripheralProgramming, 0, true);
    }
    progress_.ResetPb(1);
    Step(1, bold, Tr("Done"));
    wait_(kDoneWait_ms);
    return true;
}

// pstnWritten turns true only once the bridged-data page has been written. A failure after that
// point returns false with the flag already set.
bool TWholePanelRun::WriteCommunicators(const QString& bold, bool& pstnWritten)
{
    const bool pstn = PstnInUse();
    const bool ip = IpInUse();
    if (pstn) {
        progress_.ResetPb(static_cast<int>(std::size(kPstnSteps)));
        bool first = true;
        for (const CommunicatorStep& step : kPstnSteps) {
            Step(1, first ? bold : QString(), Tr(step.text));
            // first is cleared before the call, because no close flag depends on it here as it
            // does in the read.
            first = false;
            if (!Call(step.write))
                return false;
            if (step.write == Op::opWritePSTNBridgedData)
                pstnWritten = true;
        }
    }
    if (ip) {
        progress_.ResetPb(1);
        Step(1, bold, Tr("IP Target Receivers for Panel Events"));
        if (!Call(Op::opWriteIPEventsData))
            return false;
    }
    if (pstn || ip) {
        progress_.ResetPb(2);
        Step(0, bold);
        Step(1, {}, Tr("Periodic Tests settings"));
        if (!Call(Op::opWriteCommunicatorsPeriodicTestData))
            return false;
        Step(1, {}, panel_.PanelType() == Epanel_Type::ptQV736 ? QString() : Tr("PSTN Network Events"));
    }
    return true;
}
