/*
 * Runs the IP page's board commands. Each command takes a TPanelOperation on the page's host,
 * moves the progress through it and the host's bar, and asks the message manager for the exchange
 * with the board. On failure the manager's error code is shown in a dialog. Send and FactoryReset
 * check host.Busy() and ask the user before acquiring; FirmwareUpgrade acquires first and asks
 * afterwards. Every wait for the board goes through one shared BoardWait, which by default runs a
 * local event loop for the given milliseconds. Read refills the form on every exit after
 * acquiring, and Send stores the form before it writes.
 */
#include "pages/options_comm_log/ip/ip_commands.h"

#include "app/dialogs/dialog_service.h"
#include "app/installation_view/installation_progress.h"
#include "app/page_framework/page_host.h"
#include "app/page_framework/panel_operation.h"
#include "app/pictures/gui_shared.h"
#include "common/presentation/translated_message_dlg.h"
#include "common/text/translated.h"
#include "pages/options_comm_log/ip/frame_ip_page.h"
#include "panel_link/files/fw_package.h"
#include "panel_link/files/panel_files_key.h"
#include "panel_link/message_manager/message_manager.h"
#include "panel_model/panel/qv_mcu_firmware.h"
#include "panel_model/panel/qv_panel.h"

#include <QEventLoop>
#include <QScopeGuard>
#include <QTimer>
#include <optional>

namespace {
// Spins a nested event loop until the single-shot timer quits it, so painting and timers keep
// running during the wait while user input is held back; with kRestartWait_ms the loop runs for 30
// seconds.
void EventLoopWait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// A function-local static, created on first use with the event-loop wait, so one wait is shared by
// every TIpCommands and every command; SetBoardWait assigns into this same object.
TIpCommands::BoardWait& Wait()
{
    static TIpCommands::BoardWait wait = EventLoopWait;
    return wait;
}

// The board operations report their own steps to the view's progress bar.
TProgressEvent ProgressOf(IPageHost& host)
{
    // The host is captured by reference, so the callback must not outlive it; the manager's step,
    // step count and two texts go straight to the progress bar.
    return [&host](std::int32_t step, std::int32_t steps, const QString& first, const QString& second) {
        host.Progress().OnProgress(step, steps, first, second);
    };
}

// Shown as they stand: these boxes carry fixed English texts.
void Inform(MsgDlgType kind, const QString& caption, const QString& message)
{
    TranslatedMessageDlg(kind, caption, message, {MsgDlgBtn::OK}, MsgDlgBtn::OK, nullptr);
}

// Whether the panel check allows a board operation: only wrong TCP settings stop it.
bool BoardReachable(IPageHost& host)
{
    // The operation goes on when the check succeeds, and also when it fails with any code other
    // than mmeWRONG_TCP_PARAMETERS; only that code is shown and stops the command.
    EmmErrorCode errorCode = mmeNONE;
    if (host.Manager().CheckPanelAndVersion(errorCode) || errorCode != mmeWRONG_TCP_PARAMETERS)
        return true;
    host.ShowErrorMessageDialog(errorCode);
    return false;
}

// The board's restart after a reset command: its wait, with the bar advanced around it.
void AwaitRestart(TPanelOperation& operation, const TlanguageMngr* language)
{
    // Two steps around the wait, which the callers count: Reset's 3 steps are its command step
    // plus these two, and FactoryReset's 4 are its two command steps plus these two.
    operation.Step(Tr(language, "Waiting For the board to restart.."));
    Wait()(TIpCommands::kRestartWait_ms);
    operation.Step(Tr(language, "..Done"));
}
}  // namespace

void TIpCommands::SetBoardWait(BoardWait wait)
{
    // Calling an empty std::function throws bad_function_call, so an empty argument puts
    // EventLoopWait back instead of being stored.
    Wait() = wait ? std::move(wait) : BoardWait(EventLoopWait);
}

void TIpCommands::Read()
{
    // The host is dereferenced unchecked, so the page must have a host before any command runs.
    IPageHost& host = *page_.Host();
    TPanelOperation operation(host, 3);
    if (!operation.Acquired())
        return;
    // Created after the acquisition check, so a refused operation leaves the form alone. Every
    // later exit refills the form from the model: unreachable board, read failure or success.
    // Declared after the operation, the guard runs first, while the operation is still held.
    const auto refill = qScopeGuard([&] { page_.DataToForm(); });
    // These texts are QStringLiteral rather than Tr, so Read's progress texts are not translated.
    host.Progress().IncrementPb(0, QStringLiteral("Reading From Ip Board"));
    operation.Step({}, QStringLiteral("Checking the connection to the  IP Board"));
    if (!BoardReachable(host))
        return;
    operation.Step({}, QStringLiteral("Ip Board Settings"));
    EmmErrorCode errorCode = mmeNONE;
    // On success the manager has read the board settings into the model and reported its sub-steps
    // to the bar; on failure the error is shown and the guard still refills the form.
    if (host.Manager().ReadProgrammazioneSchedaIP(errorCode, ProgressOf(host)))
        operation.Step({}, QStringLiteral("Done"));
    else
        host.ShowErrorMessageDialog(errorCode);
}

void TIpCommands::Send()
{
    IPageHost& host = *page_.Host();
    const TlanguageMngr* language = page_.LinkedLang();
    // Checked before the question, so a busy host is not asked anything; the acquisition below can
    // still refuse.
    if (host.Busy())
        return;
    const ModalResult answer = TranslatedMessageDlg(
        MsgDlgType::Warning, Tr(language, "Warning"),
        Tr(language, "A wrong programming of the IP board can result in a permanent loss of remote communication with the panel.")
            + u'\n' + Tr(language, "Are you sure you want to continue?"),
        {MsgDlgBtn::Yes, MsgDlgBtn::No}, MsgDlgBtn::No, language);
    // Any answer but Yes cancels, and No is the default button.
    if (answer != ModalResult::Yes)
        return;
    TPanelOperation operation(host, 3);
    if (!operation.Acquired())
        return;
    host.Progress().IncrementPb(0, Tr(language, "Storing Data"));
    // Stored before the connection check, so the model keeps the edited values even when the board
    // cannot be reached or the write fails.
    page_.FormToData();
    operation.Step({}, Tr(language, "Checking the connection to the  IP Board"));
    if (!BoardReachable(host))
        return;
    operation.Step(Tr(language, "Writing To Panel"), Tr(language, "IP Board Settings"));
    EmmErrorCode errorCode = mmeNONE;
    // A failed write returns without the settle wait.
    if (!host.Manager().WriteProgrammazioneSchedaIP(errorCode, ProgressOf(host))) {
        host.ShowErrorMessageDialog(errorCode);
        return;
    }
    operation.Step({}, Tr(language, "Done"));
    // A 100 ms pause through the shared wait, only after a successful write.
    Wait()(kSettleWait_ms);
}

void TIpCommands::Reset()
{
    IPageHost& host = *page_.Host();
    const TlanguageMngr* language = page_.LinkedLang();
    // No confirmation and no Busy check: only the acquisition guards the reset.
    TPanelOperation operation(host, 3);
    if (!operation.Acquired())
        return;
    operation.Step(Tr(language, "Sending Reset Command to IP Board"), Tr(language, "Please wait.."));
    EmmErrorCode errorCode = mmeNONE;
    // The 30-second restart wait runs only when the command was sent; a failure shows the error at
    // once.
    if (host.Manager().SendResetToIpBoard(errorCode))
        AwaitRestart(operation, language);
    else
        host.ShowErrorMessageDialog(errorCode);
}

void TIpCommands::FactoryReset()
{
    IPageHost& host = *page_.Host();
    const TlanguageMngr* language = page_.LinkedLang();
    if (host.Busy())
        return;
    const ModalResult answer = TranslatedMessageDlg(
        MsgDlgType::Confirmation, Tr(language, "Confirm"),
        Tr(language, "This operation will reset the IP board to the factory data.") + u'\n'
            + Tr(language, "Are you sure you want to continue?"),
        {MsgDlgBtn::OK, MsgDlgBtn::Cancel}, MsgDlgBtn::Cancel, language);
    if (answer != ModalResult::OK)
        return;
    // Four steps: the factory-reset command, the reset command and the two steps of AwaitRestart.
    TPanelOperation operation(host, 4);
    if (!operation.Acquired())
        return;
    operation.Step(Tr(language, "Sending Factory Reset Command to IP Board"), Tr(language, "Please wait.."));
    EmmErrorCode errorCode = mmeNONE;
    // A failed factory-reset command ends here, before the reset command and the settle wait.
    if (!host.Manager().SendFactoryResetToIpBoard(errorCode)) {
        host.ShowErrorMessageDialog(errorCode);
        return;
    }
    operation.Step(Tr(language, "Resetting the board.."));
    // The same errorCode is reused; this plain reset is sent only after the factory reset
    // succeeded.
    if (host.Manager().SendResetToIpBoard(errorCode)) {
        AwaitRestart(operation, language);
        Inform(MsgDlgType::Information, Tr(language, "Information"), Tr(language, "Factory reset sent successfully"));
    } else {
        host.ShowErrorMessageDialog(errorCode);
    }
    // Runs whether the reset command succeeded or failed, unlike in Send.
    Wait()(kSettleWait_ms);
}

void TIpCommands::FirmwareUpgrade()
{
    IPageHost& host = *page_.Host();
    const TlanguageMngr* language = page_.LinkedLang();
    TQVPanel& panel = *page_.LinkedPanel();
    // Acquired before the warning, unlike Send and FactoryReset, so the host stays held while the
    // user reads it and picks the file.
    TPanelOperation operation(host, -1);
    if (!operation.Acquired())
        return;
    // Set right after the acquisition, so it covers every return below, including the cancelled
    // ones.
    operation.HideProgressOnExit();
    const ModalResult answer = TranslatedMessageDlg(
        MsgDlgType::Warning, Tr(language, "Warning"),
        Tr(language, "The firmware update operation might also reset the board to its factory defaults parameters.") + u'\n'
            + Tr(language, "This includes also the IP address (reset to ") + QLatin1StringView(kFactoryIpAddress)
            + Tr(language, "), Subnet mask, Gateway, etc.") + u'\n'
            + Tr(language, "If you are doing this operation remotely you could not be able to communicate again with the board.")
            + QStringLiteral("\n\n") + Tr(language, "Are you sure you want to continue?"),
        {MsgDlgBtn::Yes, MsgDlgBtn::No}, MsgDlgBtn::No, language);
    if (answer != ModalResult::Yes)
        return;
    EmmErrorCode errorCode = mmeNONE;
    // A failed version read only shows its error; the upgrade still goes on to the file choice.
    if (!host.Manager().ReadVersioniTotale(errorCode, false))
        host.ShowErrorMessageDialog(errorCode);

    FileDialogRequest request = TguiShared::odFwPackfile();
    request.caption = Tr(language, "Load Firmwares Pack File");
    request.filters = {QStringLiteral("Firmware Package (*.bin)")};
    const QString fileName = DialogService().GetOpenFileName(request);
    // An empty name, as from a cancelled dialog, ends the command without a message.
    if (fileName.isEmpty())
        return;
    TFWPackage package;
    // The message lists the file and the package's own error text.
    if (!package.LoadPackFile(fileName, PanelFilesKey())) {
        Inform(MsgDlgType::Error, QStringLiteral("Error"),
               QStringLiteral("Failed Loading Firmware File") + u'\n' + fileName + u'\n' + package.ErrorInfo());
        return;
    }
    // Checked after the file is loaded, so a bad file is reported before a panel that has no IP
    // firmware entry.
    const TQVMcuFirmware* boardFirmware = panel.GetQVFirmware(EMcuId_Type::mfIP);
    if (boardFirmware == nullptr) {
        Inform(MsgDlgType::Information, QStringLiteral("Information"), QStringLiteral("Firmware not needed by this panel"));
        return;
    }
    // Images that match both the panel's product code and the IP firmware identifier; only the
    // first one found is flashed.
    const QList<std::uint8_t> images = package.FindFws(panel.ProductCode(), TQVPanel::GetQVFwIdentifier(EMcuId_Type::mfIP));
    if (images.isEmpty()) {
        Inform(MsgDlgType::Warning, QStringLiteral("Warning"),
               QStringLiteral("Ip Board Firmware not present in fw pack file") + u'\n' + fileName);
        return;
    }
    const QByteArray image = package.GetFwData(images.first());
    const QString imageVersion = package.Entry(images.first()).VersionText();
    // The board settings must read back before flashing is offered; no progress callback is passed
    // for this read.
    if (!host.Manager().ReadProgrammazioneSchedaIP(errorCode, {})) {
        host.ShowErrorMessageDialog(errorCode);
        return;
    }
    // The board version shown is the one held in the panel's firmware entry, next to the version
    // of the chosen image.
    const ModalResult flash = TranslatedMessageDlg(
        MsgDlgType::Confirmation, QStringLiteral("Confirm"),
        QStringLiteral("Firmware on File: ") + imageVersion + u'\n' + QStringLiteral("Firmware on Board: ")
            + boardFirmware->Version().AsString() + u'\n' + QStringLiteral("Proceed with Ip Board firmware flashing?"),
        {MsgDlgBtn::Yes, MsgDlgBtn::No}, MsgDlgBtn::No, nullptr);
    // Cancelling here shows a box, while cancelling the first warning returns silently.
    if (flash != ModalResult::Yes) {
        Inform(MsgDlgType::Information, QStringLiteral("Information"), QStringLiteral("Firmware update canceled by user"));
        return;
    }
    // No wait follows the flashing; the result is reported in a box either way.
    if (host.Manager().SendFirmwareToIpBoard(errorCode, image, ProgressOf(host)))
        Inform(MsgDlgType::Information, QStringLiteral("Information"), QStringLiteral("IP Board Firmware Sent Correctly "));
    else
        host.ShowErrorMessageDialog(errorCode);
}
