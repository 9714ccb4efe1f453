#pragma once
// Panels of either family with the program's own link-layer parts (channel, message manager,
// polling thread), their channel on the simulated panel's serial pty, the one serial port the
// computer has (so a panel opened from a file keeps it). The simulated panel
// starts as a new panel of the variant is: the catalogue's latest firmware, the panel's
// languages, its repeaters and MFI boards, the default installer code and panel ID, and for a
// first-family variant (the network's master) its family and type code. Build panels and
// installations under PanelTestServices while this lives.
#include "panel_link/transport/port_list_service.h"
#include "panel_model/enumerations/panel_types.h"
#include "panel_model/panel/panel_services.h"
#include "test_support/panel_link/panel_sim_fixture.h"

#include <QStringList>
#include <memory>

class TQVMessageManager;
class TPollingThread;
class TQVPanel;

class SimPanels : public IPanelServices
{
public:
    // More arguments for the simulated panel ("--log-records", "12").
    explicit SimPanels(const QStringList& simArguments = {}, Epanel_Variant variant = Epanel_Variant::pvQV736E);
    // The simulated panel started with these arguments alone, as a user starts it by hand.
    struct AsGiven {
        QStringList arguments;
    };
    explicit SimPanels(const AsGiven& start, Epanel_Variant variant = Epanel_Variant::pvQV736E);
    ~SimPanels() override;

    // A new panel of the variant (the catalogue's latest firmware) on the simulated panel.
    std::unique_ptr<TQVPanel> NewPanel() const;

    QDateTime Now() const override;
    std::unique_ptr<IPanelLinkParts> CreateLinkParts(TQVPanel& panel) const override;

    const PanelSimFixture& sim() const { return *sim_; }
    PanelSimFixture& sim() { return *sim_; }

private:
    class SimPorts : public IPortListService
    {
    public:
        explicit SimPorts(const SimPanels& panels) : panels_(panels) {}
        QList<int> FindSerialPorts(bool) const override;
        QList<int> FindUsbPorts(const QString&) const override { return {}; }

    private:
        const SimPanels& panels_;
    };
    SimPorts ports_{*this};
    Epanel_Variant variant_;
    const IPanelServices& testServices_;
    std::unique_ptr<ScopedPanelServices> installed_;
    std::unique_ptr<PanelSimFixture> sim_;
};

TQVMessageManager& MessageManagerOf(const TQVPanel& panel);
TPollingThread& PollingThreadOf(const TQVPanel& panel);
// Makes the panel's receives wait for a reply the simulated panel holds (mode Hold) until the
// test releases it, however long that takes: the channel, not yet initialised, takes a silence
// limit no test comes near. Throws when the channel was initialised already.
void AwaitHeldReplies(const TQVPanel& panel);
