#include "app/panel_commands/whole_panel_commands.h"

#include "app/installation_view/installation_progress.h"
#include "app/panel_commands/whole_panel_run.h"
#include "app/real_time/real_time_poller.h"
#include "common/presentation/translated_message_dlg.h"
#include "common/settings/qv_exception.h"
#include "common/text/language_mngr.h"
#include "common/text/translated.h"

namespace {
// The poller may finish a cycle it had begun before it sees the pause.
constexpr int kPauseSettle_ms = 2000;
} // namespace

TWholePanelCommands::TWholePanelCommands(TQVPanel& panel, IWholePanelLink& link, IRealTimePoller& poller,
                                         IWholePanelHost& host, TInstallationProgress& progress,
                                         const TlanguageMngr* language)
    : panel_(panel), link_(link), poller_(poller), host_(host), progress_(progress), language_(language),
      wait_(WaitWhilePainting)
{
}

QString TWholePanelCommands::Tr(const char* english) const
{
    return ::Tr(language_, english);
}

void TWholePanelCommands::Begin()
{
    host_.ShowLogoPage();
    host_.SetBusy(true);
    host_.AggiornaPulsanti();
    progress_.ResetPb(1);
    progress_.ShowPb();
}

void TWholePanelCommands::actReadAllExecute()
{
    if (host_.Busy())
        return;
    bool paused = false;
    auto finish = [&] {
        host_.AggiornaTestoLoopSuAlbero();
        if (paused) {
            progress_.IncrementPb(0, QStringLiteral("Resuming Real Time.."));
            poller_.SetCommand(tcRUN);
        }
        progress_.HidePb();
        host_.SetBusy(false);
        host_.AggiornaPulsanti();
    };
    try {
        Begin();
        if (poller_.ThreadStatus() == tsRUNNING) {
            progress_.IncrementPb(0, QStringLiteral("Pausing Real Time.."));
            if (!poller_.SetCommand(tcPAUSE))
                throw QvException(QStringLiteral("Unable to Pause real Time"));
            paused = true;
            wait_(kPauseSettle_ms);
        }
        TWholePanelRun run(panel_, link_, progress_, language_);
        run.SetWait(wait_);
        run.LeggiTuttoDallaCentrale();
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

void TWholePanelCommands::tbtnDownloadAllClick()
{
    if (host_.Busy())
        return;
    if (poller_.ThreadStatus() == tsRUNNING) {
        TranslatedMessageDlg(MsgDlgType::Information, Tr("Not allowed"),
                             Tr("This operation is not allowed when Real Time mode is active."), {MsgDlgBtn::OK}, MsgDlgBtn::OK,
                             language_);
        return;
    }
    auto finish = [this] {
        host_.CloseChannel();
        host_.AggiornaTestoLoopSuAlbero();
        progress_.HidePb();
        host_.SetBusy(false);
        host_.AggiornaPulsanti();
    };
    try {
        Begin();
        TWholePanelRun run(panel_, link_, progress_, language_);
        run.SetWait(wait_);
        run.SendAllToPanel();
    } catch (...) {
        finish();
        throw;
    }
    finish();
}
