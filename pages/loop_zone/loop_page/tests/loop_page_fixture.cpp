/*
 * Builds the loop-page test fixture. The constructor makes a new installation of the given
 * variant, binds its master panel and the test host, and creates a loop page for physical loop 1
 * at 1000×600. Open links host, panel and language and shows the page. Add places devices in logic
 * loop 0, and Select, ListedAddresses and ColumnTexts read or drive the page's device list through
 * the list's model. Asked snapshots the simulated panel's request logs, and AskedBy diffs two
 * snapshots taken around one action.
 */
#include "pages/loop_zone/loop_page/tests/loop_page_fixture.h"

#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/devices/create_loop_device_model.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/panel_model/installation_fixture.h"

#include <QItemSelectionModel>
#include <QTableView>
#include <stdexcept>

namespace {
// Gives the entries of after that lie past the length of before, which only works because the
// simulator's logs grow by appending. For example, a before of 3 requests and an after of 5 yields
// the last 2.
template <class T>
QList<T> Since(const QList<T>& after, const QList<T>& before)
{
    return after.mid(before.size());
}
} // namespace

// The second member of each request is the address, so a list of requests maps to their addresses
// in the order they were made.
QList<int> Addresses(const QList<SimPageRequest>& requests)
{
    QList<int> addresses;
    for (const SimPageRequest& request : requests)
        addresses << request.second;
    return addresses;
}

// Members initialise in declaration order: installation first, then panel bound to its master
// panel, then host built on that panel. So panel and host always see the installation made here.
// The page gets no parent and physical-loop index 1.
LoopPageTest::LoopPageTest(Epanel_Variant variant)
    : installation(NewInstallation(variant)),
      panel(*installation->GetPanel(EpanelNet_Type::pntMASTER)),
      host(panel),
      page(std::make_unique<TFrameLoopPage>(nullptr, 1))
{
    // services is declared before host, so it is destroyed after host and the language pointer
    // stays valid for host's whole life.
    host.language = &services.langMngr();
    page->resize(1000, 600);
}

LoopPageTest::~LoopPageTest()
{
    // Destroys the page in the destructor body, while the host, panel and installation it was
    // linked to are all still alive.
    page.reset();
}

void LoopPageTest::Open()
{
    // The page is linked to host, panel, installation and language before visibility, captions and
    // data are computed, the same order the installation view uses.
    page->LinkHost(&host);
    page->LinkPanel(&panel, installation.get());
    page->LinkLangMngr(&services.langMngr());
    // Every toolbar action is enabled, so tests can trigger any of them.
    page->InitActionToolbar({.add = true, .remove = true, .copy = true, .paste = true, .upload = true, .download = true,
                             .select = true, .details = true, .print = true});
    page->InitSidePanels({.right = {.visible = true, .size = 445, .canHide = true},
                          .bottom = {.visible = true, .size = 200, .canHide = true}});
    page->ComputeVisibility();
    page->CaricaLingua();
    // Fills the device list from the loop model. Tests call this again after changing the model,
    // because the list does not refresh on its own.
    page->DataToForm();
    page->show();
}

TQVLogicLoop& LoopPageTest::Loop() const
{
    // Logic loop 0 is the logic loop that holds the page's physical loop.
    return *panel.GetQvLogicLoop(0);
}

TQVLoopDevice& LoopPageTest::Add(int address, ELoopDevice_Type type, quint8 phisicalLoop)
{
    // The device is named "Device N" and stored at slot address−1. For example, address 5 becomes
    // slot 4 named "Device 5". The model is checked against the panel type and the main
    // controller's firmware version.
    auto device = CreateLoopDeviceModel(QStringLiteral("Device %1").arg(address), &Loop(), address - 1, address, type,
                                        panel.PanelType(), panel.GetQVFirmware(EMcuId_Type::mfMAIN_CTRL)->Version());
    TQVLoopDevice* placed = Loop().AddDevice(device, phisicalLoop);
    // AddDevice returns null when the loop refuses the model. Throwing makes the test fail at once
    // instead of dereferencing null.
    if (placed == nullptr)
        throw std::runtime_error("model not allowed on the loop");
    return *placed;
}

void LoopPageTest::Select(const QList<int>& addresses)
{
    QAbstractItemModel& model = *page->lvDevices->model();
    QItemSelectionModel& selection = *page->lvDevices->selectionModel();
    // Reads the address column of each row as an int and selects the whole row. The Select flag
    // adds to any existing selection. Addresses that are not listed are skipped.
    for (int row = 0; row < model.rowCount(); ++row) {
        if (addresses.contains(model.index(row, TLoopDevicesModel::colAddress).data().toInt()))
            selection.select(model.index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

QList<int> LoopPageTest::ListedAddresses() const
{
    QList<int> addresses;
    // Text that is not a number converts to 0.
    for (const QString& text : ColumnTexts(TLoopDevicesModel::colAddress))
        addresses << text.toInt();
    return addresses;
}

QStringList LoopPageTest::ColumnTexts(int column, int role) const
{
    // Reads through the model the view shows, so rows come in the list's own order.
    const QAbstractItemModel& model = *page->lvDevices->model();
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.index(row, column).data(role).toString();
    return texts;
}

SLoopAsked LoopPageTest::Asked() const
{
    const PanelSimFixture& sim = panels.sim();
    // The seven values fill SLoopAsked in its field order: the read and write lists of both pages,
    // the writing ends, then the two counts.
    return {sim.PageReads(EqvProgrammingPage_Type::ppLOOP_DEVICE), sim.PageReads(EqvProgrammingPage_Type::ppLABELS),
            sim.PageWrites(EqvProgrammingPage_Type::ppLOOP_DEVICE), sim.PageWrites(EqvProgrammingPage_Type::ppLABELS),
            sim.WritingEnds(), sim.CountRequests(QStringLiteral("READ_VERSION")), sim.CountRequests(QStringLiteral("RT_LOOP"))};
}

SLoopAsked LoopPageTest::AskedBy(QAction& action)
{
    // Relies on trigger running the whole command before it returns. For example, versionReads of
    // 2 before and 3 after gives 1.
    const SLoopAsked before = Asked();
    action.trigger();
    const SLoopAsked after = Asked();
    return {Since(after.deviceReads, before.deviceReads), Since(after.labelReads, before.labelReads),
            Since(after.deviceWrites, before.deviceWrites), Since(after.labelWrites, before.labelWrites),
            Since(after.writingEnds, before.writingEnds), after.versionReads - before.versionReads,
            after.loopStatusReads - before.loopStatusReads};
}
