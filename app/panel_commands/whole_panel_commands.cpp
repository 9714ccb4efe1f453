/*
 * Runs the installation view's Global Read and Global Send. Each command returns at once while the
 * host is busy; otherwise it hands a lambda to RunOperation, which builds a TWholePanelRun over
 * the panel, the link and the host's progress area. The read pauses real time first and lets the
 * poller settle. The send is refused while the poller thread runs. Scope guards refresh the
 * buttons and the loop captions on the tree, and after a send they close the channel, however the
 * run ends, a thrown exception included.
 */
#include "app/panel_commands/whole_panel_commands.h"

#include "app/installation_view/installation_progress.h"
#include "app/page_framework/panel_operation.h"
#include "app/panel_commands/whole_panel_run.h"
#include "app/real_time/real_time_poller.h"
#include "common/presentation/translated_message_dlg.h"
#include "common/settings/qv_exception.h"
#include "common/text/language_mngr.h"
#include "common/text/translated.h"

#include <QScopeGuard>

namespace {
// The poller may finish a cycle it had begun before it sees the pause.
constexpr int kPauseSettle_ms = 2000;
} // namespace

// wait_ starts as the real painting wait; SetWait replaces it, and each run built below gets the
// same function.
TWholePanelCommands::TWholePanelCommands(TQVPanel& panel, IWholePanelLink& link, IWholePanelHost& host,
                                         const TlanguageMngr* language)
    : panel_(panel), link_(link), host_(host), language_(language), wait_(WaitWhilePainting)
{
}

QString TWholePanelCommands::Tr(const char* english) const
{
    return ::Tr(language_, english);
}

template <class Run>
void TWholePanelCommands::RunOperation(Run&& run)
{
    // The logo page is shown even when the operation cannot be taken.
    host_.ShowLogoPage();
    // Declared first, so the buttons are refreshed after the operation gave back the flag.
    const auto buttons = qScopeGuard([this] { host_.AggiornaPulsanti(); });
    TPanelOperation operation(host_, 1);
    // When the operation is not acquired the lambda never runs, and the guard above still
    // refreshes the buttons.
    if (!operation.Acquired())
        return;
    // This refresh happens while the operation is held, so the buttons reflect it for the whole
    // run.
    host_.AggiornaPulsanti();
    run(operation);
}

void TWholePanelCommands::actReadAllExecute()
{
    if (host_.Busy())
        return;
    RunOperation([this](TPanelOperation& operation) {
        // The loop captions are refreshed even when the pause fails and the exception leaves the
        // lambda.
        const auto captions = qScopeGuard([this] { host_.AggiornaTestoLoopSuAlbero(); });
        if (!operation.PauseRealTime())
            throw QvException(QStringLiteral("Unable to Pause real Time"));
        // The 2000 ms settle is spent only when PausedRealTime reports true.
        if (operation.PausedRealTime())
            wait_(kPauseSettle_ms);
        TWholePanelRun run(panel_, link_, host_.Progress(), language_);
        run.SetWait(wait_);
        run.LeggiTuttoDallaCentrale();
    });
}

void TWholePanelCommands::tbtnDownloadAllClick()
{
    if (host_.Busy())
        return;
    // The refusal comes before the logo page or any operation, so the view stays as it was.
    if (host_.Poller().ThreadStatus() == tsRUNNING) {
        TranslatedMessageDlg(MsgDlgType::Information, Tr("Not allowed"),
                             Tr("This operation is not allowed when Real Time mode is active."), {MsgDlgBtn::OK}, MsgDlgBtn::OK,
                             language_);
        return;
    }
    RunOperation([this](TPanelOperation&) {
        // The channel is closed after the send whether it succeeded, was declined, failed or
        // threw.
        const auto finish = qScopeGuard([this] {
            host_.CloseChannel();
            host_.AggiornaTestoLoopSuAlbero();
        });
        TWholePanelRun run(panel_, link_, host_.Progress(), language_);
        run.SetWait(wait_);
        run.SendAllToPanel();
    });
}
