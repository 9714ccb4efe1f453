#pragma once
// One firmware upgrade of the panel's processors: the channel and panel checks, the package
// loaded again from the path the page listed, the flash table with its order and the
// main-controller questions, the confirmation, the flashing of each item (block bridge mode for
// the second family's main and auxiliary controllers, the peripheral boot loader for the
// others), and the wait for the panel to restart. Runs on the GUI thread inside one panel
// operation; every pause goes through the wait it is given, which keeps the window painting
// (tests give one that takes no time).
#include "pages/maintenance/firmware_upgrade/flash_table.h"

#include <QByteArray>
#include <QString>
#include <functional>

class IPageHost;
class TPanelOperation;
class TQVPanel;

class TFirmwareUpgradeRun
{
public:
    using Wait = std::function<void(int milliseconds)>;

    static constexpr int kBridgeBlock = 256;
    static constexpr int kPauseAfterItem_ms = 1000;
    static constexpr int kFirstRestartWait_ms = 5000;
    static constexpr int kRestartRetryWait_ms = 3000;
    static constexpr int kRestartRetries = 50;

    TFirmwareUpgradeRun(IPageHost& host, TQVPanel& panel, Wait wait);

    // True when every item was flashed (the page then unticks its rows). Nothing happens while
    // another command holds the busy flag.
    bool Run(const QString& packagePath, const QList<SUpgradeRow>& ticked);

private:
    enum class EItemResult { Flashed, Failed, Stopped };

    bool FlashAll(const QList<SFlashTableItem>& table, const class TFWPackage& package);
    EItemResult FlashThroughBridge(const SFlashTableItem& item, const SFlashTarget& target, const QByteArray& image);
    bool ConfirmMainController(const QList<SFlashTableItem>& table);
    bool Confirm(const QList<SFlashTableItem>& table);
    // The versions are read until the panel answers again; false when it never did.
    bool WaitForRestart();
    void Warn(const QString& text);
    QString Tr(const char* english) const;

    IPageHost& host_;
    TQVPanel& panel_;
    Wait wait_;
};
