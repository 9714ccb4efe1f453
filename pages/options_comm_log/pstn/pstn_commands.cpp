/*
 * Read and Send each take the host's panel operation and give up at once if it cannot be acquired,
 * so two commands never run together. Read first drops both open editors unsaved, then reads four
 * label and settings parts; a scope guard refills the form on every way out. Send stores the form
 * into the model before checking the connection, writes four parts in its own order, and asks the
 * panel to start programming the PSTN board only when every part was written.
 */
#include "pages/options_comm_log/pstn/pstn_commands.h"

#include "app/installation_view/installation_progress.h"
#include "app/page_framework/page_host.h"
#include "app/page_framework/panel_operation.h"
#include "common/text/translated.h"
#include "pages/options_comm_log/comm_command_steps.h"
#include "pages/options_comm_log/pstn/frame_pstn_page.h"
#include "panel_link/message_manager/message_manager.h"

#include <QScopeGuard>

namespace {
// The progress size handed to each operation; both commands run four communication steps.
constexpr int kSteps = 5;
}  // namespace

void TPstnCommands::Read()
{
    IPageHost& host = *page_.Host();
    const TlanguageMngr* language = page_.LinkedLang();
    TPanelOperation operation(host, kSteps);
    if (!operation.Acquired())
        return;
    // Closing the editors unsaved keeps an open editor from later storing its stale text over the
    // values about to be read.
    page_.DiscardEditors();
    // Runs on every return below, so the form shows the model's current data whether the read
    // succeeded, failed part way or never reached the panel.
    const auto refill = qScopeGuard([&] {
        host.Progress().IncrementPb(0, Tr(language, "Reading Data"));
        page_.DataToForm();
    });
    if (!VerifyConnectedPanel(host, operation, language, QStringLiteral("...")))
        return;
    // The order here differs from Send's; a failing step shows its error and ends the read, and
    // the guard still refills the form.
    RunCommSteps(host, operation, language, "Reading From Panel",
                 {{"PSTN Address Book Labels",
                   [](TQVMessageManager& m, EmmErrorCode& e) { return m.ReadPSTNAddressBookLabels(e, false); }},
                  {"PSTN Message Labels", [](TQVMessageManager& m, EmmErrorCode& e) { return m.ReadPSTNMessagesLabels(e, true); }},
                  {"PSTN Internal settings", [](TQVMessageManager& m, EmmErrorCode& e) { return m.ReadPSTNBridgedData(e, true); }},
                  {"Periodic Tests settings",
                   [](TQVMessageManager& m, EmmErrorCode& e) { return m.ReadCommunicatorsPeriodicTestData(e, true); }}});
}

void TPstnCommands::Send()
{
    IPageHost& host = *page_.Host();
    const TlanguageMngr* language = page_.LinkedLang();
    TPanelOperation operation(host, kSteps);
    if (!operation.Acquired())
        return;
    host.Progress().IncrementPb(0, Tr(language, "Storing Data"));
    // The form is stored before the connection check, so the model keeps the edits even when the
    // send stops there.
    page_.FormToData();
    if (!VerifyConnectedPanel(host, operation, language, QStringLiteral("...")))
        return;
    const std::vector<SCommStep> parts{
        {"PSTN Address Book Labels",
         [](TQVMessageManager& m, EmmErrorCode& e) { return m.WritePSTNAddressBookLabels(e, true, false, true); }},
        {"PSTN Message Labels", [](TQVMessageManager& m, EmmErrorCode& e) { return m.WritePSTNMessagesLabels(e, true, false, true); }},
        {"Periodic Tests settings",
         [](TQVMessageManager& m, EmmErrorCode& e) { return m.WriteCommunicatorsPeriodicTestData(e, true, true, true); }},
        {"PSTN Internal settings", [](TQVMessageManager& m, EmmErrorCode& e) { return m.WritePSTNBridgedData(e, true, false, true); }}};
    // Fewer completed steps than parts means one failed and has already shown its error; the board
    // is then not told to start programming.
    if (RunCommSteps(host, operation, language, "Writing To Panel", parts) < parts.size())
        return;
    EmmErrorCode errorCode = mmeNONE;
    // Reached only after all four parts were written; a refusal shows the error code the manager
    // filled in.
    if (!host.Manager().SendStartPeripheralProgramming(EqvPeripheral_Type::ptPSTN, errorCode, true))
        host.ShowErrorMessageDialog(errorCode);
}
