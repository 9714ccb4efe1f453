/*
 * Read and Send for the outputs page. Each command needs both a host and a linked panel, builds
 * its list of slots, and takes a panel operation with one step per slot plus one for the panel
 * check. Nothing changes if the operation is not acquired. After the check, slots are requested in
 * ascending order. The first failed request shows its error box and ends the run, leaving earlier
 * slots done.
 */
#include "pages/loop_zone/outputs/outputs_page_commands.h"

#include "app/installation_view/installation_progress.h"
#include "app/page_framework/page_host.h"
#include "app/page_framework/panel_operation.h"
#include "common/text/translated.h"
#include "pages/loop_zone/outputs/frame_uscite.h"
#include "panel_link/message_manager/message_manager.h"
#include "panel_model/panel/qv_panel.h"

#include <QCoreApplication>
#include <QScopeGuard>

void TOutputsPageCommands::tbtn5UploadClick(EOutputsScope scope)
{
    IPageHost* host = page_.Host();
    const TQVPanel* panel = page_.LinkedPanel();
    if (host == nullptr || panel == nullptr)
        return;
    QList<quint8> chosen;
    if (scope == EOutputsScope::Selection) {
        chosen = page_.SelectedSlots();
    }
    else {
        // Starts at 1 and stops before OUTPUTS_NUM; with six slots that asks for 1 to 5, and the
        // operation gets 5 + 1 = 6 steps.
        for (quint8 slot = 1; slot < panel->OUTPUTS_NUM(); ++slot)
            chosen << slot;
    }
    // The + 1 is the panel check's step, so the progress maximum equals slots plus one.
    TPanelOperation operation(*host, static_cast<int>(chosen.size()) + 1);
    if (!operation.Acquired())
        return;
    // The editor's input is stored before the selection is cleared, so the user's pending edits
    // are not lost when the outputs are read over them.
    page_.FormToData();
    page_.ClearSelection();
    QCoreApplication::processEvents();
    // Runs on every return from here on, including failures, so the list always ends showing the
    // model as it now stands.
    const auto refresh = qScopeGuard([this] { page_.DataToForm(); });
    const TlanguageMngr* language = page_.LinkedLang();
    EmmErrorCode errorCode = mmeNONE;
    operation.Step(Tr(language, "Verifying Connected Panel"));
    if (!host->Manager().CheckPanelAndVersion(errorCode)) {
        host->ShowErrorMessageDialog(errorCode);
        return;
    }
    host->Progress().IncrementPb(0, Tr(language, "Reading From Panel"));
    for (const quint8 slot : chosen) {
        operation.Step({}, Tr(language, "Output") + QStringLiteral(" #") + QString::number(slot));
        // The third argument is true only for the final slot; it tells the manager this is the
        // run's closing request.
        if (!host->Manager().ReadUscita(slot, errorCode, slot == chosen.back())) {
            host->ShowErrorMessageDialog(errorCode);
            return;
        }
    }
}

void TOutputsPageCommands::tbtn6DownloadClick(EOutputsScope scope)
{
    IPageHost* host = page_.Host();
    if (host == nullptr || page_.LinkedPanel() == nullptr)
        return;
    // Selecting all runs the page's selection rule, so the FIRE relay question can still leave it
    // out of the list sent.
    if (scope == EOutputsScope::All)
        page_.SelectAll();
    const QList<quint8> chosen = page_.SelectedSlots();
    TPanelOperation operation(*host, static_cast<int>(chosen.size()) + 1);
    // When OpenSend refuses, for example with nothing selected, the command returns before any
    // panel traffic.
    if (!page_.OpenSend(operation, chosen.size(), scope != EOutputsScope::All))
        return;
    const TlanguageMngr* language = page_.LinkedLang();
    QCoreApplication::processEvents();
    EmmErrorCode errorCode = mmeNONE;
    operation.Step(Tr(language, "Verifying Connected Panel"));
    if (!host->Manager().CheckPanelAndVersion(errorCode)) {
        host->ShowErrorMessageDialog(errorCode);
        return;
    }
    host->Progress().IncrementPb(0, Tr(language, "Writing To Panel"));
    for (const quint8 slot : chosen) {
        operation.Step({}, Tr(language, "Output") + QStringLiteral(" #") + QString::number(slot));
        const bool last = slot == chosen.back();
        // The last slot passes true in both positions, so only the final write ends the writing
        // sequence.
        if (!host->Manager().WriteUscita(slot, errorCode, last, false, last)) {
            host->ShowErrorMessageDialog(errorCode);
            return;
        }
    }
}
