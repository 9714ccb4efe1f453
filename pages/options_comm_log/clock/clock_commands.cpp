/*
 * Runs the clock page's panel commands. Each runs inside a TPanelOperation that must be acquired
 * first, or the command does nothing. A read checks the panel and version, then reads the date and
 * time or the table into the linked panel, and refills the form on every exit. A send first
 * commits open overlays and copies the form into the panel, then checks and writes. The reset asks
 * before it acts, and every failure shows one error dialog through the host.
 */
#include "pages/options_comm_log/clock/clock_commands.h"

#include "app/installation_view/installation_progress.h"
#include "app/page_framework/page_host.h"
#include "app/page_framework/panel_operation.h"
#include "common/presentation/translated_message_dlg.h"
#include "common/text/translated.h"
#include "pages/options_comm_log/clock/frame_clock_page.h"
#include "panel_link/message_manager/message_manager.h"
#include "panel_model/panel/qv_panel.h"

#include <QScopeGuard>

namespace {
// The label of the part being read or written, passed through Tr as the detail of the progress
// step.
const char* PartText(bool table)
{
    return table ? "Daylight savings times table" : "Current Date and Time";
}
}  // namespace

void TClockCommands::ReadDateTime()
{
    Read(EClockPart::DateTime);
}

void TClockCommands::ReadTable()
{
    // Overlays are hidden before the table is read again, so none stays open over cells whose
    // values change.
    page_.HideOverlays();
    Read(EClockPart::Table);
}

void TClockCommands::SendDateTime()
{
    Send(EClockPart::DateTime);
}

void TClockCommands::SendTable()
{
    Send(EClockPart::Table);
}

void TClockCommands::Read(EClockPart part)
{
    IPageHost& host = *page_.Host();
    const TlanguageMngr* language = page_.LinkedLang();
    TPanelOperation operation(host, 2);
    if (!operation.Acquired())
        return;
    // Runs on every return after acquisition, including after a failed check or read, so the form
    // always shows what the model holds. It is declared after operation, so it runs before the
    // operation ends.
    const auto refill = qScopeGuard([&] {
        host.Progress().IncrementPb(0, Tr(language, "Updating Data"));
        page_.DataToForm();
    });
    TQVMessageManager& manager = host.Manager();
    EmmErrorCode errorCode = mmeNONE;
    operation.Step(Tr(language, "Verifying Connected Panel"));
    if (!manager.CheckPanelAndVersion(errorCode)) {
        host.ShowErrorMessageDialog(errorCode);
        return;
    }
    const bool table = part == EClockPart::Table;
    operation.Step(Tr(language, "Reading From Panel"), Tr(language, PartText(table)));
    if (!(table ? manager.ReadTabellaOraLegale(errorCode, true) : manager.ReadDataOraCentrale(errorCode, true)))
        host.ShowErrorMessageDialog(errorCode);
}

void TClockCommands::Send(EClockPart part)
{
    IPageHost& host = *page_.Host();
    const TlanguageMngr* language = page_.LinkedLang();
    const bool table = part == EClockPart::Table;
    // The count matches the Step calls below: three for the table, where storing is its own Step,
    // and two for date and time, where storing only relabels the bar through IncrementPb(0, ...).
    TPanelOperation operation(host, table ? 3 : 2);
    if (!operation.Acquired())
        return;
    TQVMessageManager& manager = host.Manager();
    EmmErrorCode errorCode = mmeNONE;
    // An hour or date still open in its overlay is part of what is sent.
    page_.CommitOverlays();
    if (table)
        operation.Step(Tr(language, "Storing Data"));
    else
        host.Progress().IncrementPb(0, Tr(language, "Storing Data"));
    // The form is copied into the linked panel before the panel check, so the copy stays there
    // even if the check or the write fails; nothing refills the form afterwards.
    page_.FormToData();
    operation.Step(Tr(language, "Verifying Connected Panel"));
    if (!manager.CheckPanelAndVersion(errorCode)) {
        host.ShowErrorMessageDialog(errorCode);
        return;
    }
    operation.Step(Tr(language, "Writing To Panel"), Tr(language, PartText(table)));
    const bool written = table ? manager.WriteTabellaOraLegale(errorCode, true, false, true)
                               : manager.WriteDataOraCentrale(errorCode, true, true, true);
    if (!written)
        host.ShowErrorMessageDialog(errorCode);
}

void TClockCommands::ResetTable()
{
    IPageHost& host = *page_.Host();
    const TlanguageMngr* language = page_.LinkedLang();
    TPanelOperation operation(host, -1);
    if (!operation.Acquired())
        return;
    // Refills the form on every exit, including when the question is answered No.
    const auto refill = qScopeGuard([&] { page_.DataToForm(); });
    const ModalResult answer = TranslatedMessageDlg(
        MsgDlgType::Confirmation, Tr(language, "Reset table to factory defaults"),
        Tr(language, "This operation will reset the daylight saving time data to the default values.") + u'\n'
            + Tr(language, "Do you want to continue?"),
        {MsgDlgBtn::Yes, MsgDlgBtn::No}, MsgDlgBtn::No, language);
    if (answer != ModalResult::Yes)
        return;
    // The reset goes to the linked panel object, and the guard above then refills the form from
    // it.
    page_.HideOverlays();
    page_.LinkedPanel()->ResetDaylightSavingTimeTable(0);
}
