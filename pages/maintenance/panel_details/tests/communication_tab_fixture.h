#pragma once
// The communication tab of a second-family panel whose link-layer parts the link layer made,
// hosted by the test page host (busy flag and a real progress area), with the scripted dialog
// service. The port lists this computer reports are set by the test.
#include "app/installation_view/installation_progress.h"
#include "pages/maintenance/panel_details/frame_communication_tab.h"
#include "panel_link/transport/port_list_service.h"
#include "panel_model/panel/panel_services.h"
#include "test_support/app/scripted_dialogs.h"
#include "test_support/app/test_page_host.h"
#include "test_support/panel_link/panel_sim_fixture.h"
#include "test_support/panel_model/panel_fixture.h"

#include <QStringList>
#include <memory>

class TCommunicationChannel;
class TQVMessageManager;
class TQVPanel;

class ListedPorts : public IPortListService
{
public:
    QList<int> FindSerialPorts(bool) const override { return serial; }
    QList<int> FindUsbPorts(const QString&) const override { return usb; }

    QList<int> serial;
    QList<int> usb;
};

class CommunicationTabFixture : public IPanelServices
{
public:
    CommunicationTabFixture();
    ~CommunicationTabFixture() override;

    QDateTime Now() const override;
    std::unique_ptr<IPanelLinkParts> CreateLinkParts(TQVPanel& panel) const override;

    // The simulated panel as the linked panel is (firmware, languages, repeaters, MFIs), on a
    // pty and a loopback TCP port, with more arguments ("--installer", "12345").
    std::unique_ptr<PanelSimFixture> StartSim(const QStringList& more = {}) const;
    // The panel's lists found again (the USB ones through a driver name) and shown.
    void Rescan();
    TCommunicationChannel& Channel() const;
    TQVMessageManager& Manager() const;
    // Item texts of a combo box.
    static QStringList Items(const QComboBox& combo);
    // The user leaves the field after typing the text into it.
    static void TypeAndLeave(QLineEdit& field, const QString& text);

    PanelTestServices services;
    ListedPorts ports;
    ScriptedDialogs dialogs;

private:
    // Installed before the panel is made, which needs them.
    ScopedPanelServices installed_;

public:
    std::unique_ptr<TQVPanel> panel;
    std::unique_ptr<TestPageHost> pageHost;
    std::unique_ptr<TFrameCommunicationTab> tab;
    TestPageHost& host;
};
