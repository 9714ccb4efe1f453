#pragma once
// Second-family panels with the program's own link-layer parts (channel, message manager,
// polling thread), their channel on the simulated panel's serial pty; the simulated panel
// starts as the QV736-E the test panels are: main firmware 1.14.2, its two languages, its
// repeaters and MFI boards, the default installer code and panel ID. Build panels under
// PanelTestServices.
#include "panel_link/port_list_service.h"
#include "panel_link/tests/panel_sim_fixture.h"
#include "panel_model/panel_services.h"

#include <QStringList>
#include <memory>

class TQVMessageManager;
class TPollingThread;
class TQVPanel;

class SimPanels : public IPanelServices
{
public:
    // More arguments for the simulated panel ("--log-records", "12").
    explicit SimPanels(const QStringList& simArguments = {});
    ~SimPanels() override;

    // A new QV736-E on the simulated panel's pty (the catalogue's firmware 1.14.2.0).
    std::unique_ptr<TQVPanel> NewPanel() const;

    QDateTime Now() const override;
    std::unique_ptr<IPanelLinkParts> CreateLinkParts(TQVPanel& panel) const override;

    const PanelSimFixture& sim() const { return *sim_; }
    PanelSimFixture& sim() { return *sim_; }

private:
    class NoPorts : public IPortListService
    {
    public:
        QList<int> FindSerialPorts(bool) const override { return {}; }
        QList<int> FindUsbPorts(const QString&) const override { return {}; }
    };
    NoPorts ports_;
    const IPanelServices& testServices_;
    std::unique_ptr<ScopedPanelServices> installed_;
    std::unique_ptr<PanelSimFixture> sim_;
};

TQVMessageManager& MessageManagerOf(const TQVPanel& panel);
TPollingThread& PollingThreadOf(const TQVPanel& panel);
