/*
 * Runs the events page's panel commands: reading the PSTN and IP event settings, writing them
 * back, and resetting the C-ID and SIA codes to their defaults. Read and Send each hold a
 * TPanelOperation for the whole run and return at once if it is not acquired. After that, a scope
 * guard runs their closing step on every return path. Each step wraps a TQVMessageManager read or
 * write in an SCommStep, and RunCommSteps runs the list in order until one fails.
 */
#include "pages/options_comm_log/events/events_commands.h"

#include "app/installation_view/installation_progress.h"
#include "app/page_framework/page_host.h"
#include "app/page_framework/panel_operation.h"
#include "common/presentation/translated_message_dlg.h"
#include "common/text/translated.h"
#include "pages/options_comm_log/comm_command_steps.h"
#include "pages/options_comm_log/events/frame_events_page.h"
#include "panel_link/message_manager/message_manager.h"
#include "panel_link/message_manager/qv_panel_link_parts.h"
#include "panel_link/transport/communication_channel.h"
#include "panel_model/communicators/qv733_pstn.h"
#include "panel_model/communicators/qv_comm_event.h"
#include "panel_model/panel/qv_panel.h"

#include <QScopeGuard>

namespace {
constexpr int kReadSteps = 9;
constexpr int kSendSteps = 8;

SCommStep Step(const char* text, bool (TQVMessageManager::*read)(EmmErrorCode&, bool))
{
    // Every read step passes true as the call's flag.
    return {text, [read](TQVMessageManager& m, EmmErrorCode& e) { return (m.*read)(e, true); }};
}

// Block pages without their own writing end: the send closes the run once.
SCommStep Step(const char* text, bool (TQVMessageManager::*write)(EmmErrorCode&, bool, bool, bool))
{
    // Every write passes false for all three flags. Send closes the run itself with
    // SendEndWriting.
    return {text, [write](TQVMessageManager& m, EmmErrorCode& e) { return (m.*write)(e, false, false, false); }};
}
}  // namespace

bool TEventsCommands::PstnEnabled() const
{
    const TQV733Pstn* pstn = page_.LinkedPanel()->CommunicatorPSTN();
    // Returns false when the panel has no PSTN communicator or when it is present but not enabled.
    // This decides whether the internal-settings step runs.
    return pstn != nullptr && pstn->Presence == Epresence_Type::prtPRESENT_AND_ENABLED;
}

void TEventsCommands::Read()
{
    IPageHost& host = *page_.Host();
    const TlanguageMngr* language = page_.LinkedLang();
    TPanelOperation operation(host, kReadSteps);
    if (!operation.Acquired())
        return;
    // After acquisition, every return path refills the form, so a failed check or step still shows
    // the model, including data read before the failure.
    const auto refill = qScopeGuard([&] {
        host.Progress().IncrementPb(0, Tr(language, "Updating Data"));
        page_.DataToForm();
    });
    if (!VerifyConnectedPanel(host, operation, language))
        return;
    std::vector<SCommStep> steps{Step("SIA Codes for Panel Events", &TQVMessageManager::ReadPSTNSiaCodes),
                                 Step("C-ID Codes for Panel Events", &TQVMessageManager::ReadPSTNCidCodes)};
    // The list holds seven steps with the board enabled and six without it.
    if (PstnEnabled())
        steps.push_back(Step("PSTN Internal settings", &TQVMessageManager::ReadPSTNBridgedData));
    steps.push_back(Step("PSTN Target Numbers for Panel Events", &TQVMessageManager::ReadPSTNPanelEventsTargets));
    steps.push_back(Step("PSTN Voice Messages for Panel Events", &TQVMessageManager::ReadPSTNPanelEventsMessages));
    steps.push_back(Step("Periodic Tests settings", &TQVMessageManager::ReadCommunicatorsPeriodicTestData));
    steps.push_back(Step("IP Target Receivers for Panel Events", &TQVMessageManager::ReadIPEventsData));
    // Fewer completed steps than listed means one failed. Only the guard's refill follows.
    if (RunCommSteps(host, operation, language, "Reading From Panel", steps) < steps.size())
        return;
    // The closing label is "PSTN Data" for a QV736 and the translated network-events text for
    // every other type.
    operation.Step({}, page_.LinkedPanel()->PanelType() == Epanel_Type::ptQV736 ? QStringLiteral("PSTN Data")
                                                                                 : Tr(language, "PSTN Network Events"));
}

void TEventsCommands::Send()
{
    IPageHost& host = *page_.Host();
    const TlanguageMngr* language = page_.LinkedLang();
    TPanelOperation operation(host, kSendSteps);
    if (!operation.Acquired())
        return;
    // The channel is closed and Done is shown on every return path, even when storing, the check
    // or a write fails.
    const auto done = qScopeGuard([&] {
        host.Progress().IncrementPb(0, {}, Tr(language, "Done"));
        PanelLinkParts(*page_.LinkedPanel()).Channel().Close();
    });
    host.Progress().IncrementPb(0, Tr(language, "Storing Data"));
    // The form is stored into the panel model before the connection check, so the model holds the
    // form's data even when the check fails.
    page_.FormToData();
    if (!VerifyConnectedPanel(host, operation, language))
        return;
    host.Progress().IncrementPb(0, Tr(language, "Writing To Panel"));
    // PstnEnabled is read once here, so the step list and the peripheral start below always agree.
    const bool board = PstnEnabled();
    std::vector<SCommStep> steps{
        Step("SIA Codes for Panel Events", &TQVMessageManager::WritePSTNSiaCodes),
        Step("C-ID Codes for Panel Events", &TQVMessageManager::WritePSTNCidCodes),
        Step("PSTN Target Numbers for Panel Events", &TQVMessageManager::WritePSTNPanelEventsTargets),
        Step("IP Target Receivers for Panel Events", &TQVMessageManager::WriteIPEventsData),
        Step("PSTN Voice Messages for Panel Events", &TQVMessageManager::WritePSTNPanelEventsMessages),
        Step("Periodic Tests settings", &TQVMessageManager::WriteCommunicatorsPeriodicTestData)};
    if (board)
        steps.push_back(Step("PSTN Internal settings", &TQVMessageManager::WritePSTNBridgedData));
    const size_t written = RunCommSteps(host, operation, language, nullptr, steps);
    // Nothing was written when the first write failed: there is no run to close.
    if (written == 0)
        return;
    EmmErrorCode errorCode = mmeNONE;
    // The end of writing is sent after any run that wrote at least one step, including a partial
    // run.
    if (!host.Manager().SendEndWriting(errorCode)) {
        host.ShowErrorMessageDialog(errorCode);
        return;
    }
    // The PSTN board is told to start programming only when every step, including the internal
    // settings, was written.
    if (board && written == steps.size() && !host.Manager().SendStartPeripheralProgramming(EqvPeripheral_Type::ptPSTN, errorCode, true))
        host.ShowErrorMessageDialog(errorCode);
}

void TEventsCommands::ResetCodes()
{
    IPageHost& host = *page_.Host();
    TPanelOperation operation(host, -1);
    if (!operation.Acquired())
        return;
    const ModalResult answer = TranslatedMessageDlg(
        MsgDlgType::Warning, Tr(page_.LinkedLang(), "Reset C-ID and SIA Codes"),
        Tr(page_.LinkedLang(), "This Operation will reset the C-ID and SIA codesa to their default values.") + u'\n'
            + Tr(page_.LinkedLang(), "Do you want to continue?"),
        {MsgDlgBtn::Yes, MsgDlgBtn::No}, MsgDlgBtn::No, nullptr);
    if (answer != ModalResult::Yes)
        return;
    // The open cell edit is committed and the form stored first, so the defaults are applied to
    // what the grid holds now. The DataToForm below then does not drop other pending changes.
    page_.CommitCellEditor();
    page_.FormToData();
    for (const SEventRow& row : page_.GridModel().Map().rows) {
        // Rows of kind peNONE keep their codes.
        if (row.kind == EPanelEvent_Type::peNONE)
            continue;
        for (TQVComm_Event* event : row.events) {
            event->defaultTheCID();
            event->defaultTheSIA();
        }
    }
    page_.DataToForm();
}
