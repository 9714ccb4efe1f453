#pragma once
// The "Firmware Update" tab of the panel details page: Browse reads every processor's version
// from the panel and loads a firmware package, the first list shows per processor the detected
// version beside the package's, the second the processors the package can upgrade on this
// family, with a tick each; Upgrade flashes the ticked ones (TFirmwareUpgradeRun).
//
// The tab keeps the path of the package it lists: a later Browse that is cancelled or fails
// leaves the listed package the one Upgrade flashes.
#include "pages/maintenance/panel_details/panel_details_tab.h"
#include "pages/maintenance/firmware_upgrade/firmware_upgrade_run.h"

#include <QList>
#include <memory>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TFWPackage;
class TMcuFirmware;
class TQVPanel;

class TFrameFirmwareUpgradeTab : public TPanelDetailsTab
{
    Q_OBJECT

public:
    explicit TFrameFirmwareUpgradeTab(QWidget* parent = nullptr);
    ~TFrameFirmwareUpgradeTab() override;

    void CaricaLingua() override;
    // The lists stay as the last Browse left them.
    void DataToForm() override {}
    // Browse and Upgrade only while real time is off.
    void EnableByRealTime(bool realTimeRunning) override;
    // The pauses of a run (a local event loop unless a test sets another).
    void SetWait(TFirmwareUpgradeRun::Wait wait) { wait_ = std::move(wait); }

    void btnBrowseFwFileClick();
    void btnUpgradeFirmwareClick();

    // The package the lists show; empty before the first one loaded.
    const QString& PackagePath() const { return packagePath_; }

    QGroupBox* gbFwUpgrade;
    QLabel* lblFirmwarePackageFile;
    QLineEdit* eFirmwarePackageFile;
    QPushButton* btnBrowseFwFile;
    QTreeWidget* lvFwToUpgrade;
    QTreeWidget* lvFirmwareUpgradeList;
    QPushButton* btnUpgradeFirmware;

private:
    void BrowseAndLoad();
    void FillVersions(const TFWPackage& package, const QString& marker);
    void FillUpgradeList(const TFWPackage& package, const QString& marker);
    void lvFirmwareUpgradeListItemChecked(QTreeWidgetItem* item);
    void UpdateUpgradeButton();
    QList<SUpgradeRow> TickedRows() const;
    std::vector<std::unique_ptr<TMcuFirmware>> tmpFirmwaresList;
    QString packagePath_;
    bool realTimeRunning_ = false;
    bool coupling_ = false;
    TFirmwareUpgradeRun::Wait wait_;
};
