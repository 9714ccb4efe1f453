#pragma once
// The firmware upgrade tab of a second-family panel on the simulated panel's pty, whose
// peripheral flashes and bridge images land in a scratch folder; packages made by the Python
// maker in the same folder; the run's pauses recorded instead of waited.
#include "pages/maintenance/firmware_upgrade/frame_firmware_upgrade_tab.h"
#include "panel_model/enumerations/panel_types.h"
#include "test_support/app/scripted_dialogs.h"
#include "test_support/app/sim_panel_fixture.h"
#include "test_support/app/test_page_host.h"
#include "test_support/panel_link/drive_files_fixture.h"
#include "test_support/panel_model/panel_fixture.h"

#include <QList>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

struct PackageImage {
    EMcuId_Type kind;
    QByteArray data;
    std::array<int, 4> version;
    int product = -1;  // -1: the panel's product code
};

// The package file of these images, made by make_fw_package.py.
QString MakePackage(const ScratchFolder& folder, const QString& name, const QList<PackageImage>& images, quint16 product);

class FirmwareUpgradeTab : public ::testing::Test
{
protected:
    FirmwareUpgradeTab();

    // The main controller's version as the panel has it, for a package entry that passes the checks.
    std::array<int, 4> PanelMainVersion() const;
    QString Package(const QString& name, const QList<PackageImage>& images) const;
    // Browse, answering the file dialog with the path (empty cancels).
    void Browse(const QString& path);
    void Tick(const QString& caption);
    QByteArray Flashed(const QString& name) const;

    ScratchFolder folder;
    PanelTestServices services;
    SimPanels panels;
    std::unique_ptr<TQVPanel> panel;
    ScriptedDialogs dialogs;
    TestPageHost host;
    TFrameFirmwareUpgradeTab tab;
    QList<int> waits;
    // Runs at each pause of the run, before it is recorded.
    std::function<void(int)> onWait;
};
