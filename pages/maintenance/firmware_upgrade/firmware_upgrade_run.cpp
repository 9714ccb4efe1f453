/*
 * Runs a firmware upgrade of the panel from a package file under one TPanelOperation. Run checks
 * that the link is serial or USB and that the panel answers, then loads the package and builds and
 * orders the flash table from the ticked rows. It passes the main-controller check and the user's
 * confirmation, flashes each item, and waits for the panel to come back when the table needs it.
 * An item goes either through the boot-loader send or through bridge mode block by block, and
 * wait_ pauses between items and during the restart wait. A failure up to and during flashing
 * shows a message and makes Run return false; a panel that does not answer after the restart only
 * changes the final message.
 */
#include "pages/maintenance/firmware_upgrade/firmware_upgrade_run.h"

#include "app/installation_view/installation_progress.h"
#include "app/page_framework/page_host.h"
#include "app/page_framework/panel_operation.h"
#include "common/generic_model/mcu_firmware.h"
#include "common/presentation/translated_message_dlg.h"
#include "common/settings/application_configuration.h"
#include "common/settings/core_services.h"
#include "common/text/translated.h"
#include "panel_link/files/fw_package.h"
#include "panel_link/files/panel_files_key.h"
#include "panel_link/message_manager/message_manager.h"
#include "panel_link/message_manager/qv_panel_link_parts.h"
#include "panel_link/transport/communication_channel.h"
#include "panel_model/panel/qv_panel.h"

#include <QScopeGuard>
#include <memory>
#include <vector>

namespace {
using enum EMcuId_Type;

// Only an explicit Yes counts; No or any other dialog result declines.
bool IsYes(ModalResult result)
{
    return result == ModalResult::Yes;
}

QString ItemName(const SFlashTableItem& item)
{
    return McuIdAsString(item.FirmwareType);
}
} // namespace

// wait_ is the pause used between flashed items and during the restart wait, given the _ms
// constants.
TFirmwareUpgradeRun::TFirmwareUpgradeRun(IPageHost& host, TQVPanel& panel, Wait wait)
    : host_(host), panel_(panel), wait_(std::move(wait))
{
}

QString TFirmwareUpgradeRun::Tr(const char* english) const
{
    return ::Tr(host_.Language(), english);
}

void TFirmwareUpgradeRun::Warn(const QString& text)
{
    TranslatedMessageDlg(MsgDlgType::Warning, Tr("Warning"), text, {MsgDlgBtn::OK}, MsgDlgBtn::OK, host_.Language());
}

bool TFirmwareUpgradeRun::Run(const QString& packagePath, const QList<SUpgradeRow>& ticked)
{
    // The operation gets -1 as its step count; FlashThroughBridge and WaitForRestart reset the bar
    // to their own maxima.
    TPanelOperation operation(host_, -1);
    if (!operation.Acquired())
        return false;
    // Flashing and the restart wait show the bar as they go; it goes on every way out.
    const auto hide = qScopeGuard([this] { host_.Progress().HidePb(); });
    const EcommChanType channel = PanelLinkParts(panel_).Channel().ChannelType();
    // Any channel other than serial or USB is named in the warning, and the run stops before the
    // panel is even checked.
    if (channel != cctSERIAL && channel != cctUSB) {
        Warn(Tr("Unable to perform firmware upgrade using the communication channel") + QStringLiteral(":\n[")
             + CommChanTypeToText(channel) + u']');
        return false;
    }
    EmmErrorCode errorCode = mmeNONE;
    // A configuration of another firmware or panel ID does not matter to the upgrade.
    if (!host_.Manager().CheckPanelAndVersion(errorCode) && errorCode != mmeWRONG_FIRMWARE_VERSION
        && errorCode != mmeWRONG_PANEL_ID) {
        host_.ShowErrorMessageDialog(errorCode);
        return false;
    }
    TFWPackage package;
    // The failure text is not translated, and the package's own error info is appended to it.
    if (!package.LoadPackFile(packagePath, PanelFilesKey())) {
        TranslatedMessageDlg(MsgDlgType::Custom, QString(), QStringLiteral("Failed Reading Firmware File\n") + package.ErrorInfo(),
                             {MsgDlgBtn::OK}, MsgDlgBtn::OK, nullptr);
        return false;
    }
    const Epanel_Type family = panel_.PanelType();
    // The table is built from the ticked rows, the package, the panel's product code and its type;
    // an empty table stops the run with an information message.
    QList<SFlashTableItem> table = BuildFlashTable(ticked, package, panel_.ProductCode(), family);
    if (table.isEmpty()) {
        TranslatedMessageDlg(MsgDlgType::Information, Tr("Information"),
                             Tr("The package holds no firmware for the ticked processors: nothing was flashed"),
                             {MsgDlgBtn::OK}, MsgDlgBtn::OK, host_.Language());
        return false;
    }
    // Ordering depends on the panel type and the channel and is done before the confirmations, so
    // the list the user confirms is the flashing order.
    OrderFlashTable(table, family, channel);
    // The main-controller check comes first; a denied or declined check means the flash list is
    // never shown.
    if (!ConfirmMainController(table) || !Confirm(table))
        return false;
    if (!FlashAll(table, package)) {
        Warn(Tr("Firmware Upgrade Failed"));
        return false;
    }
    // When AwaitsRestart is false the run counts as restarted without waiting; otherwise the final
    // message depends on WaitForRestart reading the versions back.
    const bool restarted = !AwaitsRestart(table, channel) || WaitForRestart();
    TranslatedMessageDlg(MsgDlgType::Information, Tr("Information"),
                         restarted ? Tr("Firmware Upgrade completed successfully")
                                   : Tr("Firmware Upgrade completed successfully, but unable to read new versions from the panel"),
                         {MsgDlgBtn::OK}, MsgDlgBtn::OK, host_.Language());
    return true;
}

bool TFirmwareUpgradeRun::ConfirmMainController(const QList<SFlashTableItem>& table)
{
    // Passed goes on silently, Denied refuses with a warning, and NotManaged asks the user, with
    // No as the default button.
    switch (CheckMainController(table, panel_)) {
    case EMainCtrlCheck::Passed:
        return true;
    case EMainCtrlCheck::Denied:
        Warn(Tr("Firmware downgrade to the selected version is denied"));
        return false;
    case EMainCtrlCheck::NotManaged:
        break;
    }
    const QString text = Tr("The version on file of Main Controller Firmware could be NOT MANAGED by this software.")
                         + QStringLiteral("\n\n") + Tr("It is recommended to perform this firmware upgrade using the latest version of")
                         + u' ' + CoreServices().AppData().config.Name + QStringLiteral("\n\n") + Tr("Are you sure you want to continue?");
    return IsYes(TranslatedMessageDlg(MsgDlgType::Warning, Tr("Warning"), text, {MsgDlgBtn::Yes, MsgDlgBtn::No}, MsgDlgBtn::No,
                                      host_.Language()));
}

bool TFirmwareUpgradeRun::Confirm(const QList<SFlashTableItem>& table)
{
    QString text = Tr("Following firmwares will be flashed") + QStringLiteral(":\n");
    for (const SFlashTableItem& item : table) {
        text += QStringLiteral("- ") + ItemName(item);
        // A PeripheralIdx of 0 adds no number: an item with peripheral 2 at package index 5 is
        // listed as "- name 2 [5]".
        if (item.PeripheralIdx != 0)
            text += u' ' + QString::number(item.PeripheralIdx);
        text += QStringLiteral(" [") + QString::number(item.IndexInFwPack) + QStringLiteral("]\n");
    }
    return IsYes(TranslatedMessageDlg(MsgDlgType::Confirmation, Tr("Confirmation"), text, {MsgDlgBtn::Yes, MsgDlgBtn::No},
                                      MsgDlgBtn::No, host_.Language()));
}

bool TFirmwareUpgradeRun::FlashAll(const QList<SFlashTableItem>& table, const TFWPackage& package)
{
    const Epanel_Type family = panel_.PanelType();
    // The panel address is read once and used for every item's target.
    const std::uint8_t address = PanelAddressOf(panel_);
    TInstallationProgress& progress = host_.Progress();
    // Boot-loader sends report their progress through this adapter into the shared progress bar.
    const TProgressEvent showProgress = [&progress](std::int32_t step, std::int32_t max, const QString& bold,
                                                    const QString& normal) { progress.OnProgress(step, max, bold, normal); };
    bool ok = true;
    for (const SFlashTableItem& item : table) {
        const QByteArray image = package.GetFwData(item.IndexInFwPack);
        const SFlashTarget target = FlashTargetOf(item, address);
        EmmErrorCode errorCode = mmeNONE;
        // A boot-loader failure ends the whole table at once. A bridge item whose blocks failed
        // marks the run failed, but later items are still flashed, while Stopped ends at once.
        // None items are skipped.
        switch (FlashPathOf(family, item.FirmwareType)) {
        case EFlashPath::BootLoader:
            if (!host_.Manager().SendFirmwareToLPC2103(target.address, static_cast<EqvPeripheral_Type>(target.peripheral),
                                                       errorCode, image, false, showProgress)) {
                host_.ShowErrorMessageDialog(errorCode);
                return false;
            }
            break;
        case EFlashPath::Bridge:
            switch (FlashThroughBridge(item, target, image)) {
            case EItemResult::Flashed: break;
            case EItemResult::Failed: ok = false; break;
            case EItemResult::Stopped: return false;
            }
            break;
        case EFlashPath::None:
            break;
        }
        // The pause follows every item, including skipped items and the last one.
        wait_(kPauseAfterItem_ms);
    }
    return ok;
}

TFirmwareUpgradeRun::EItemResult TFirmwareUpgradeRun::FlashThroughBridge(const SFlashTableItem& item,
                                                                       const SFlashTarget& target, const QByteArray& image)
{
    // An empty image would open bridge mode for nothing and report it flashed.
    if (image.isEmpty()) {
        Warn(Tr("The firmware image is empty") + QStringLiteral(": ") + ItemName(item));
        return EItemResult::Stopped;
    }
    // The block count rounds up: an image two and a half blocks long gives 3 blocks.
    const auto blocks = static_cast<int>((image.size() + kBridgeBlock - 1) / kBridgeBlock);
    TInstallationProgress& progress = host_.Progress();
    TQVMessageManager& manager = host_.Manager();
    // The bar's maximum is the blocks plus one step each for opening and closing bridge mode.
    progress.ResetPb(blocks + 2);
    progress.ShowPb();
    progress.IncrementPb(0, Tr("Updating Firmware") + QStringLiteral(": ") + ItemName(item), Tr("Please Wait") + QStringLiteral("..."));
    progress.IncrementPb(1, QString(), Tr("Opening Bridge Mode"));
    EmmErrorCode errorCode = mmeNONE;
    // The full image size is announced before any block; a refused start returns without a stop
    // being sent.
    if (!manager.SendStartBridgeMode(target.address, target.peripheral, 0, static_cast<std::uint32_t>(image.size()), errorCode,
                                     false)) {
        host_.ShowErrorMessageDialog(errorCode);
        return EItemResult::Stopped;
    }
    bool blocksSent = true;
    for (int i = 1; i <= blocks; ++i) {
        // The percentage uses integer division: with 3 blocks, block 1 shows 33% and block 3 shows
        // 100%.
        progress.IncrementPb(1, QString(),
                             Tr("Block") + u' ' + QString::number(i) + u'/' + QString::number(blocks) + u' '
                                 + QString::number(i * 100 / blocks) + u'%');
        // Blocks are numbered from 0 on the wire; the last one is padded with zero bytes, so every
        // block sent is exactly kBridgeBlock bytes long.
        QByteArray block = image.mid(static_cast<qsizetype>(i - 1) * kBridgeBlock, kBridgeBlock);
        block.resize(kBridgeBlock, '\0');
        if (!manager.SendBridgeModeData(target.address, target.peripheral, static_cast<std::uint16_t>(i - 1), block, errorCode,
                                        false)) {
            host_.ShowErrorMessageDialog(errorCode);
            blocksSent = false;
            break;
        }
    }
    progress.IncrementPb(1, QString(), Tr("Closing Bridge Mode"));
    // Sent after a failed block too, so the panel leaves bridge mode.
    if (!manager.SendStopBridgeMode(target.address, target.peripheral, errorCode, true)) {
        host_.ShowErrorMessageDialog(errorCode);
        return EItemResult::Stopped;
    }
    return blocksSent ? EItemResult::Flashed : EItemResult::Failed;
}

bool TFirmwareUpgradeRun::WaitForRestart()
{
    TInstallationProgress& progress = host_.Progress();
    // The bar counts kRestartRetries steps, while the loop below may make one attempt more.
    progress.ResetPb(kRestartRetries);
    progress.ShowPb();
    progress.IncrementPb(0, Tr("Waiting for the panel to restart.."));
    // The first wait comes before any read; each later attempt first waits kRestartRetryWait_ms.
    wait_(kFirstRestartWait_ms);
    std::vector<std::unique_ptr<TMcuFirmware>> versions;
    for (int attempt = 1; attempt <= kRestartRetries + 1; ++attempt) {
        if (attempt > 1)
            wait_(kRestartRetryWait_ms);
        progress.IncrementPb(1, QString(), Tr("Attempt") + u' ' + QString::number(attempt));
        EmmErrorCode errorCode = mmeNONE;
        // A read that succeeds only on the extra attempt, numbered kRestartRetries + 1, still
        // returns false, the same result as no answer at all.
        if (host_.Manager().SpecialReadVersioniTotale(errorCode, versions))
            return attempt <= kRestartRetries;
    }
    return false;
}
