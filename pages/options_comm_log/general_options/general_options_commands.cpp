/*
 * Runs the page's two panel commands under a busy operation taken from the host; the toolbar
 * clicks forward to them only when a host and a linked panel exist. Read checks the connected
 * panel, then reads the options, the NXB threshold sets and the language names, showing an error
 * dialog and stopping at the first failure, while a scope guard refills the form on every exit
 * once the operation is acquired. Send must pass PrepareSend and WithinDelayBudget before anything
 * is written. After that, a second guard ends the writing and closes the channel on every exit,
 * whatever the writes gave.
 */
#include "pages/options_comm_log/general_options/general_options_commands.h"

#include "app/installation_view/installation_progress.h"
#include "app/page_framework/page_host.h"
#include "app/page_framework/panel_operation.h"
#include "common/presentation/translated_message_dlg.h"
#include "common/text/translated.h"
#include "pages/options_comm_log/general_options/frame_opzioni_generali_page.h"
#include "pages/options_comm_log/general_options/general_options_rules.h"
#include "panel_link/message_manager/message_manager.h"
#include "panel_link/transport/communication_channel.h"
#include "panel_model/panel/qv_panel.h"

#include <QScopeGuard>
#include <algorithm>

void TFrameOpzioniGeneraliPage::tbtnL1UploadClick()
{
    if (host_ != nullptr && linkedPanel != nullptr)
        commands_->Read();
}

void TFrameOpzioniGeneraliPage::tbtnL2DownloadClick()
{
    if (host_ != nullptr && linkedPanel != nullptr)
        commands_->Send();
}

void TGeneralOptionsCommands::Read()
{
    IPageHost& host = *page_.Host();
    const TlanguageMngr* language = page_.LinkedLang();
    TPanelOperation operation(host, 5);
    // When the operation cannot be acquired, Read returns before the refill guard exists, so the
    // form is left exactly as it was.
    if (!operation.Acquired())
        return;
    // Declared after the operation, so it is destroyed first and can still call Step on it. It
    // runs on each return below, after any error dialog, so the form shows whatever the model then
    // holds, including the parts read before a failure.
    const auto refill = qScopeGuard([&] {
        operation.Step(Tr(language, "Reading Data"));
        page_.DataToForm();
    });
    TQVMessageManager& manager = host.Manager();
    EmmErrorCode errorCode = mmeNONE;
    operation.Step(Tr(language, "Verifying Connected Panel") + QStringLiteral("..."));
    if (!manager.CheckPanelAndVersion(errorCode)) {
        host.ShowErrorMessageDialog(errorCode);
        return;
    }
    operation.Step(Tr(language, "Reading From Panel"), Tr(language, "General options"));
    if (!manager.ReadOpzioniCentrale(errorCode, true, false)) {
        host.ShowErrorMessageDialog(errorCode);
        return;
    }
    operation.Step({}, Tr(language, "NXB thresholds sets"));
    if (!manager.ReadSetSoglieNXB(errorCode, true)) {
        host.ShowErrorMessageDialog(errorCode);
        return;
    }
    operation.Step({}, Tr(language, "Panel Languages"));
    // The last read: a failure here only shows its dialog, and the guard then refills the form
    // just as on success.
    if (!manager.ReadPanelLanguagesNames(errorCode, true))
        host.ShowErrorMessageDialog(errorCode);
}

void TGeneralOptionsCommands::Send()
{
    IPageHost& host = *page_.Host();
    TPanelOperation operation(host, 3);
    // The checks short-circuit in this order. Nothing is verified unless the operation is
    // acquired, and the budget check runs only after PrepareSend has stored the form, so it judges
    // the values just typed rather than those last read.
    if (!operation.Acquired() || !PrepareSend(operation) || !WithinDelayBudget())
        return;
    TQVMessageManager& manager = host.Manager();
    // From here on the panel has been written to: the writing end and the channel's closing
    // follow whatever the writes give.
    const auto finish = qScopeGuard([&] {
        EmmErrorCode ignored = mmeNONE;
        // The error of the writing end is collected and dropped, so it is never shown on top of a
        // failed write's dialog.
        manager.SendEndWriting(ignored);
        if (TCommunicationChannel* channel = manager.CommChannel())
            channel->Close();
    });
    EmmErrorCode errorCode = mmeNONE;
    // The || stops at the first failed write, so the threshold sets are not written when the
    // options fail, and errorCode holds the code of the write that failed.
    if (!manager.WriteOpzioniCentrale(errorCode, false, false, false) || !manager.WriteSetSoglieNXB(errorCode, false, false, false))
        host.ShowErrorMessageDialog(errorCode);
}

bool TGeneralOptionsCommands::PrepareSend(TPanelOperation& operation)
{
    IPageHost& host = *page_.Host();
    const TlanguageMngr* language = page_.LinkedLang();
    TQVMessageManager& manager = host.Manager();
    TQVPanel& panel = *page_.LinkedPanel();
    EmmErrorCode errorCode = mmeNONE;
    host.Progress().IncrementPb(0, Tr(language, "Verifying Connected Panel") + QStringLiteral("..."));
    if (!manager.CheckPanelAndVersion(errorCode)) {
        host.ShowErrorMessageDialog(errorCode);
        return false;
    }
    std::uint8_t activeLanguage = 0;
    // Any failed verification other than the language mismatch is shown but does not stop the
    // send: PrepareSend still returns true and the writes go ahead.
    if (!manager.VerifyCentrale(errorCode, activeLanguage, true)) {
        // The panel shows one of its two languages: its choice wins.
        if (errorCode == mmeWRONG_ACTIVE_LANGUAGE)
            panel.SetActiveLanguage(activeLanguage & 1);
        else
            host.ShowErrorMessageDialog(errorCode);
    }
    operation.Step(Tr(language, "Storing Data"));
    // The form goes into the model here, before WithinDelayBudget reads the options and the alarm
    // delays and before anything is written.
    page_.FormToData();
    operation.Step(Tr(language, "Writing To Panel"), Tr(language, "General options"));
    return true;
}

// The EN54 check against the zones programmed in the connected panel, which may differ from
// the installation's until the zones are sent.
bool TGeneralOptionsCommands::WithinDelayBudget()
{
    IPageHost& host = *page_.Host();
    const TlanguageMngr* language = page_.LinkedLang();
    TQVMessageManager& manager = host.Manager();
    const TQVPanel& panel = *page_.LinkedPanel();
    EmmErrorCode errorCode = mmeNONE;
    std::int32_t panelZonePrealarm = 0;
    // A failed read of the panel's longest zone pre-alarm stops the send before any write.
    if (!manager.ReadMaxZonePrealarmDelay(errorCode, panelZonePrealarm, true)) {
        host.ShowErrorMessageDialog(errorCode);
        return false;
    }
    qint32 longestAlarm = 0;
    // Delays the panel does not return are skipped, and only the longest one counts.
    for (quint8 i = 0; i < panel.NUM_ALARM_DELAYS(); ++i) {
        if (const TAlarmDelay* delay = panel.GetDelay(i))
            longestAlarm = std::max(longestAlarm, delay->DelayValue);
    }
    const TQVPanelOptions& options = panel.Options();
    // Worked example: options pre-alarm 60, panel zone pre-alarm 250, investigation 300 and
    // longest alarm delay 100 give 250 + 100 + 300 = 650. That is above 600, so the warning is
    // shown and the send stops with nothing written.
    const qint32 prealarm = std::max(options.PrealarmDelay, panelZonePrealarm);
    if (prealarm + longestAlarm + options.InvestigationDelay <= kEn54DelayBudget_s)
        return true;
    const auto tr = [language](const char* english) { return Tr(language, english); };
    TranslatedMessageDlg(MsgDlgType::Warning, tr("Warning") + QStringLiteral(" (EN54)"),
                         tr("Zones Delays to Alarm are not aligned with the connected panel") + QStringLiteral(".\n")
                             + tr("Impossible to perform the requested operation") + QStringLiteral(".\n\n")
                             + tr("To solve the problem do one of the following:") + QStringLiteral("\n1. ")
                             + tr("Send all zones to connected panel") + QStringLiteral("\n2. ")
                             + tr("Reduce panels delays in order to have a maximum total delay (investigation + max.delay to alarm + max.alarm) of 600s"),
                         {MsgDlgBtn::OK}, MsgDlgBtn::OK, nullptr);
    return false;
}
