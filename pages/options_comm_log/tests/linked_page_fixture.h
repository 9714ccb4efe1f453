#pragma once
// The pages of this layer as the installation view opens them (host, panel, visibility,
// captions, form), on panels whose link-layer parts are the link layer's own, hosted by the test
// page host, with the scripted dialog service. Panels for tests without a simulated panel come
// from OfflinePanels; those on the simulated panel from SimPanels (test_support/app).
#include "app/page_framework/frame_page_simple.h"
#include "panel_link/transport/port_list_service.h"
#include "panel_model/enumerations/panel_types.h"
#include "panel_model/panel/panel_services.h"
#include "test_support/app/scripted_dialogs.h"
#include "test_support/app/scripted_poller.h"
#include "test_support/app/sim_panel_fixture.h"
#include "test_support/app/test_operation_host.h"
#include "test_support/app/test_page_host.h"
#include "test_support/panel_model/panel_fixture.h"

#include <QStringList>
#include <memory>

// Link-layer parts without ports for every panel made while this lives.
class OfflinePanels : public IPanelServices
{
public:
    OfflinePanels();
    ~OfflinePanels() override;

    QDateTime Now() const override;
    std::unique_ptr<IPanelLinkParts> CreateLinkParts(TQVPanel& panel) const override;

    PanelTestServices services;

private:
    class NoPorts : public IPortListService
    {
    public:
        QList<int> FindSerialPorts(bool) const override { return {}; }
        QList<int> FindUsbPorts(const QString&) const override { return {}; }
    };
    NoPorts ports_;
    ScopedPanelServices installed_;
};

// A page host whose polling thread is scripted (real time running or not); the message
// manager is never reached.
class RealTimePageHost : public TestOperationHost<IPageHost>
{
public:
    RealTimePageHost() : TestOperationHost<IPageHost>(progress, poller) { poller.status = tsRUNNING; }

    TQVMessageManager& Manager() override;
    void ShowErrorMessageDialog(EmmErrorCode errorCode) override { errors << errorCode; }
    void AggiornaTestoLoopSuAlbero() override {}
    void AggiornaTestoNomePannello() override {}
    void ShowInstallationName(const QString&) override {}
    const TlanguageMngr* Language() const override { return nullptr; }

    TInstallationProgress progress;
    ScriptedPoller poller;
    QList<EmmErrorCode> errors;
};

// Links the page to the host and the panel and fills it, in the installation view's order.
void OpenPage(TFramePageSimple& page, IPageHost& host, TQVPanel& panel);

// The programming-page requests the simulated panel received from log line `from` on, one entry
// per request as it noted it: "READ <page>", "SINGLE <page>", "BLOCK <page>" (page ids in
// decimal) or "END" for a writing end it took.
QStringList PageJournal(const PanelSimFixture& sim, qsizetype from = 0);
// The entries of a journal that write: everything but the reads.
QStringList JournalWrites(const QStringList& journal);

// The page on a new panel of the variant (a QV736-E unless told) of the simulated panel (on its
// pty), with a mark in the simulated panel's journal from which the test reads the requests of
// the command it runs.
template <class Page>
struct SimPage {
    explicit SimPage(const QStringList& simArguments = {}, Epanel_Variant variant = Epanel_Variant::pvQV736E)
        : panels(simArguments, variant)
    {
    }
    void Open() { OpenPage(page, host, *panel); }
    void MarkJournal() { from = panels.sim().LogLines().size(); }
    // Marks the journal, switches the simulated panel's failure mode on (when given) and clicks.
    template <class Button>
    void RunCommand(Button* button, const QString& failureMode = {})
    {
        if (!failureMode.isEmpty())
            panels.sim().Control(QStringLiteral("mode ") + failureMode);
        MarkJournal();
        button->click();
    }
    QStringList JournalFromHere() const { return PageJournal(panels.sim(), from); }

    PanelTestServices services;
    ScriptedDialogs dialogs;
    SimPanels panels;
    std::unique_ptr<TQVPanel> panel = panels.NewPanel();
    TestPageHost host{*panel};
    Page page;
    qsizetype from = 0;
};

